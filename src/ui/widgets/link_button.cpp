#include "ui/widgets/link_button.h"

#include <QFocusEvent>
#include <QStyle>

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
        "QPushButton[focusRing=\"true\"] { border-color: palette(link); }"));
}

void LinkButton::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    setFocusRing(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                 reason == Qt::ShortcutFocusReason);
    QPushButton::focusInEvent(event);
}

void LinkButton::focusOutEvent(QFocusEvent *event)
{
    setFocusRing(false);
    QPushButton::focusOutEvent(event);
}

void LinkButton::setFocusRing(bool shown)
{
    if (shown == m_focusRing)
        return;
    m_focusRing = shown;
    setProperty("focusRing", shown);
    // Style sheets read dynamic properties only when the widget is polished again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

} // namespace velto::ui
