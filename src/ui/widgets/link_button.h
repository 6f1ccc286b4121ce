#pragma once

#include <QPushButton>

namespace velto::ui {

// A flat button that reads as a link: the palette's link colour, underlined under the
// pointer and ringed while it has the keyboard focus, a pointing hand. Tab reaches it;
// Space (and Enter in a dialog) presses it like any button.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString &text = {}, QWidget *parent = nullptr);
};

} // namespace velto::ui
