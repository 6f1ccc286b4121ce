#pragma once

#include <QScrollArea>

namespace velto::ui {

// A vertical scroll area exactly as tall as its page needs at its width, as long as that fits
// on the screen: a dialog shows its whole content at once, and only a screen too short for
// it (or a very large font) makes the content scroll instead of pushing the buttons away.
class FittedScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittedScrollArea(QWidget *page, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Room the rest of the window needs beside this area (title, buttons, margins).
    void setReservedHeight(int px) { m_reservedPx = px; }

private:
    int pageHeightForWidth(int width) const;
    int maximumFittingHeight() const;

    int m_reservedPx = 240;
};

} // namespace velto::ui
