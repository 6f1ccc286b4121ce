#include "ui/widgets/switch_button.h"

#include "ui/theme.h"

#include <QPainter>

namespace velto::ui {

SwitchButton::SwitchButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize SwitchButton::sizeHint() const
{
    return {46, 26};
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    const ThemeColors &t = themeColors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    const bool on = isChecked();
    p.setPen(QPen(on ? t.primary : t.outline, 1.5));
    p.setBrush(on ? t.primary : t.surfaceContainerHigh);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - (on ? 6 : 10);
    const qreal x = on ? track.right() - 3 - knob : track.left() + 5;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? t.onPrimary : t.outline.lighter(160));
    p.drawEllipse(QRectF(x, track.center().y() - knob / 2, knob, knob));
    if (hasFocus()) {
        p.setPen(QPen(t.primary, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 1, radius + 1);
    }
}

} // namespace velto::ui
