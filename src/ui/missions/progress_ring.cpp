#include "ui/missions/progress_ring.h"

#include "ui/theme.h"

#include <QElapsedTimer>
#include <QPainter>

namespace velto::ui {

namespace {

constexpr int kFrameMs = 40;

} // namespace

int progressRingAngle()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return int((clock.elapsed() % 1000) * 360 / 1000);
}

void paintProgressRing(QPainter &painter, const QRectF &box, const QColor &color, qreal stroke)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF arc = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // Qt counts angles in sixteenths of a degree, counter-clockwise: turn clockwise.
    painter.drawArc(arc, -progressRingAngle() * 16, 270 * 16);
    painter.restore();
}

ProgressRing::ProgressRing(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setFixedSize(diameter, diameter);
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintProgressRing(painter, QRectF(rect()), themeColors().primary);
}

void ProgressRing::showEvent(QShowEvent *event)
{
    m_frames.start();
    QWidget::showEvent(event);
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    m_frames.stop();
    QWidget::hideEvent(event);
}

} // namespace velto::ui
