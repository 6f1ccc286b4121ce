/*
 * Paints a picture, or a sign in its place, inside a rounded box, and lays text out on a limited
 * number of lines. The label's line breaks come from one place, visibleLines(), worked out anew
 * from the current text, font and width; its height, tooltip and painting all rely on that result.
 * A new text therefore runs through the resize handler as well, which settles height and tooltip
 * again.
 */
#include "ui/map/details_header_parts.h"
#include "ui/plain_tool_tip.h"

#include "ui/widgets/accessible_role.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace velto {

namespace {
constexpr double kPreviewRadius = 10;
constexpr int kPlaceholderIcon = 34;

// A picture frame with a slash: the "image not supported" sign.
void paintPlaceholder(QPainter &p, QRectF area, QColor colour)
{
    const QRectF icon(area.center() - QPointF(kPlaceholderIcon / 2.0, kPlaceholderIcon / 2.0),
                      QSizeF(kPlaceholderIcon, kPlaceholderIcon));
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(icon.adjusted(4, 4, -4, -4), 3, 3);
    p.drawLine(icon.topLeft() + QPointF(3, 3), icon.bottomRight() - QPointF(3, 3));
    QPolygonF hill;
    hill << icon.bottomLeft() + QPointF(8, -9) << icon.center() + QPointF(-3, 3)
         << icon.center() + QPointF(1, 7);
    p.drawPolyline(hill);
}
} // namespace

PreviewBox::PreviewBox(QImage image, QWidget *parent)
    : QWidget(parent)
    , m_image(std::move(image))
{
    setFixedSize(180, 120);
    ui::setAccessibleRole(this, QAccessible::Graphic);
}

void PreviewBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kPreviewRadius, kPreviewRadius);
    p.setClipPath(clip);
    const QColor surface = palette().color(QPalette::AlternateBase);
    p.fillRect(rect(), surface);
    if (m_image.isNull()) {
        paintPlaceholder(p, rect(), palette().color(QPalette::PlaceholderText));
        return;
    }
    // Scales up as well as down, so one side always touches the box: a 400 x 400 picture becomes
    // 120 x 120 and starts at x = (180 - 120) / 2 = 30, y = 0.
    const QSizeF fitted = m_image.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    p.drawImage(target, m_image);
}

ElidedLabel::ElidedLabel(int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_maxLines(maxLines)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui::setAccessibleRole(this, QAccessible::StaticText);
}

void ElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
    // A new text at an unchanged width brings no resize event of its own, and the height and
    // tooltip would stay those of the old text. The handler never reads its argument, so null will
    // do.
    resizeEvent(nullptr);
}

QStringList ElidedLabel::visibleLines() const
{
    const QFontMetrics metrics(font());
    const int available = std::max(1, width());
    QTextLayout layout(m_text, font());
    layout.beginLayout();
    QStringList lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(available);
        // With a limit of 1 the very first line takes this branch, with 2 the second.
        if (lines.size() == m_maxLines - 1) {
            // The last allowed line takes the rest of the text, elided.
            lines << metrics.elidedText(m_text.mid(line.textStart()), Qt::ElideRight, available);
            break;
        }
        lines << m_text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.lineSpacing() * m_maxLines};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const int lines = std::clamp(int(visibleLines().size()), 1, m_maxLines);
    return {40, metrics.lineSpacing() * lines};
}

void ElidedLabel::resizeEvent(QResizeEvent *)
{
    const QStringList lines = visibleLines();
    // The limit must be at least 1, as std::clamp needs its lower bound not to exceed the upper
    // one.
    const int shown = std::clamp(int(lines.size()), 1, m_maxLines);
    setFixedHeight(QFontMetrics(font()).lineSpacing() * shown);
    // Trimming drops the spaces at line breaks, so both sides are compared without spaces: "North
    // gate" and "east" still match "North gate east". An elided line differs by its ellipsis.
    const bool cut = lines.join(QString()).remove(QLatin1Char(' ')) !=
                     QString(m_text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    setToolTip(cut ? ui::plainToolTip(m_text) : QString());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString &line : visibleLines()) {
        p.drawText(QRect(0, y, width(), metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                   line);
        y += metrics.lineSpacing();
    }
}

} // namespace velto
