#pragma once

#include <QScrollArea>

namespace velto::ui {

// A vertical scroll area for a page of wrapped text. QScrollArea's own resizing squeezes
// such a page to the viewport (its minimum height is one line per label); this one gives
// the page the viewport's width and the height its wrapped text needs at that width.
class WrappingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit WrappingScrollArea(QWidget *page, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPage();
};

} // namespace velto::ui
