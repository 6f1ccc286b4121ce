#pragma once

#include <QPushButton>

namespace velto::ui {

// A flat button that reads as a link: the palette's link colour, underlined under the
// pointer, a pointing hand. Tab reaches it and rings it (focus from a click or from the
// dialog opening does not, as with links in a browser); Space (and Enter in a dialog)
// presses it like any button.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString &text = {}, QWidget *parent = nullptr);

    bool showsFocusRing() const { return m_focusRing; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setFocusRing(bool shown);

    bool m_focusRing = false;
};

} // namespace velto::ui
