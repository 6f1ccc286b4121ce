#include "ui/widgets/link_button.h"

namespace velto::ui {

LinkButton::LinkButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The transparent border keeps the text in place when the focus ring appears.
    setStyleSheet(QStringLiteral(
        "QPushButton { color: palette(link); background: transparent;"
        " border: 1px solid transparent; border-radius: 4px; padding: 3px 6px; min-height: 0; }"
        "QPushButton:hover { text-decoration: underline; }"
        "QPushButton:focus { border-color: palette(link); }"));
}

} // namespace velto::ui
