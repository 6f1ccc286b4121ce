#include "app/details/map_pins.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace velto {

namespace {

const QColor kWpColour(26, 110, 35);
const QColor kPoiColour(211, 61, 46);
const QColor kShadowColour(0, 0, 0, 57);
constexpr double kShadowOffsetY = 2;
constexpr double kShadowBlur = 5;
constexpr double kPadX = 8;
constexpr double kPadY = 4;

struct PinStyle {
    QColor colour;
    double cornerRadius;
    double fontPoints;
    double lineHeight; // multiple of the font size; 0 = the font's own
    bool shadow;
    double tipGap;
    double tipWidth;
    double tipHeight;
    QSizeF markerBox;
};

const PinStyle kWpStyle{
    kWpColour, 8, 10.5, 1.12, true, 2, 14, 9, {kWpMarkerWidth, kWpMarkerHeight}};
const PinStyle kPoiStyle{
    kPoiColour, 7, 11, 0, false, 1, 12, 8, {kPoiMarkerWidth, kPoiMarkerHeight}};

// Three box blurs of the alpha channel approximate the Gaussian of the shadow.
void boxBlurAlpha(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            const auto at = [&](int i) -> uchar & {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                return reinterpret_cast<uchar *>(image.scanLine(y))[x * 4 + 3];
            };
            for (int i = 0; i < inner; ++i)
                line[std::size_t(i)] = at(i);
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < inner) ? line[std::size_t(i)] : 0;
            for (int i = 0; i < inner; ++i) {
                at(i) = uchar(sum / (2 * radius + 1));
                const int leaving = i - radius;
                const int entering = i + radius + 1;
                sum -= (leaving >= 0) ? line[std::size_t(leaving)] : 0;
                sum += (entering < inner) ? line[std::size_t(entering)] : 0;
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

// The blurred shadow of a rounded box, premultiplied black; same size as `canvas`.
QImage shadowImage(QSize canvas, const QRectF &box, double radius, qreal dpr)
{
    QImage alpha(canvas, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, kShadowColour.alpha()));
        p.drawRoundedRect(box.translated(0, kShadowOffsetY), radius, radius);
    }
    // A blur "radius" r is a Gaussian of sigma 0.577 r + 0.5; three boxes of half width
    // b give sigma sqrt(b (b + 1)).
    const double sigma = (kShadowBlur * 0.57735 + 0.5) * dpr;
    boxBlurAlpha(alpha, std::max(1, int(std::lround(sigma * 0.8))));
    return alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueBounds(const QImage &image)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pins of one mission share a handful of box sizes: their shadows are blurred once.
QImage cachedShadow(QSize canvas, const QRectF &box, double radius, qreal dpr)
{
    thread_local QHash<QString, QImage> shadows;
    const QString key = QStringLiteral("%1x%2 %3,%4 %5x%6 %7 %8")
                            .arg(canvas.width())
                            .arg(canvas.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(radius)
                            .arg(dpr);
    const auto found = shadows.constFind(key);
    if (found != shadows.constEnd())
        return found->copy();
    if (shadows.size() > 64)
        shadows.clear();
    const QImage made = shadowImage(canvas, box, radius, dpr);
    shadows.insert(key, made);
    return made.copy();
}

MapMarker renderPin(const QStringList &lines, const PinStyle &style, geo::LatLng position,
                    qreal dpr)
{
    QFont font;
    font.setPointSizeF(style.fontPoints);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double fontPixels = style.fontPoints * 96.0 / 72.0;
    const double lineHeight =
        style.lineHeight > 0 ? fontPixels * style.lineHeight : metrics.height();
    double textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const QSizeF boxSize(std::ceil(textWidth) + 2 * kPadX, lineHeight * lines.size() + 2 * kPadY);

    // The image spans the marker box (or the label when it is wider), so its bottom centre
    // is the tip of the pin.
    // An even width keeps the tip on a pixel column's centre line.
    const double width =
        2 * std::ceil(std::max(style.markerBox.width(), boxSize.width() + 2 * 8) / 2);
    const double height = style.markerBox.height();
    const double tipTop = height - style.tipHeight;
    const QRectF box((width - boxSize.width()) / 2, tipTop - style.tipGap - boxSize.height(),
                     boxSize.width(), boxSize.height());

    const QSize canvas(int(std::ceil(width * dpr)), int(std::ceil(height * dpr)));
    QImage image = style.shadow ? cachedShadow(canvas, box, style.cornerRadius, dpr)
                                : QImage(canvas, QImage::Format_ARGB32_Premultiplied);
    if (!style.shadow)
        image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(style.colour);
        p.drawRoundedRect(box, style.cornerRadius, style.cornerRadius);
        PinTip{style.colour, style.tipWidth, style.tipHeight}.paint(p, {width / 2, tipTop});
        p.setFont(font);
        p.setPen(Qt::white);
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF row(box.left(), box.top() + kPadY + i * lineHeight, box.width(),
                             lineHeight);
            p.drawText(row, Qt::AlignCenter, lines[i]);
        }
    }
    // Only the drawn part is kept: hundreds of pins are blended at every new zoom.
    const QRect drawn = opaqueBounds(image);
    QImage cropped = image.copy(drawn);
    cropped.setDevicePixelRatio(dpr);
    return {position, cropped, QPointF(width / 2, height) - QPointF(drawn.topLeft()) / dpr};
}

} // namespace

void PinTipPainter::paint(QPainter &painter, const QRectF &area) const
{
    QPainterPath path;
    path.moveTo(area.topLeft());
    path.lineTo(area.topRight());
    path.lineTo(area.center().x(), area.bottom());
    path.closeSubpath();
    painter.fillPath(path, m_colour);
}

void PinTip::paint(QPainter &painter, QPointF topCentre) const
{
    PinTipPainter(colour).paint(painter,
                                QRectF(topCentre.x() - width / 2, topCentre.y(), width, height));
}

QMarginsF markerReach(const std::vector<MapMarker> &markers)
{
    QMarginsF reach;
    for (const MapMarker &marker : markers) {
        if (marker.image.isNull())
            continue;
        const QSizeF size = marker.image.deviceIndependentSize();
        const QPointF anchor = marker.anchor;
        reach.setLeft(std::max(reach.left(), anchor.x()));
        reach.setTop(std::max(reach.top(), anchor.y()));
        reach.setRight(std::max(reach.right(), size.width() - anchor.x()));
        reach.setBottom(std::max(reach.bottom(), size.height() - anchor.y()));
    }
    return reach;
}

QString WpPin::text() const
{
    const QString alt = altitude && std::isfinite(*altitude) ? QString::number(*altitude, 'f', 1)
                                                             : QStringLiteral("-");
    return QStringLiteral("WP: %1\nAlt: %2 m").arg(number).arg(alt);
}

MapMarker WpPin::render(geo::LatLng position, qreal devicePixelRatio) const
{
    MapMarker marker =
        renderPin(text().split(QLatin1Char('\n')), kWpStyle, position, devicePixelRatio);
    marker.dotColour = kWpColour;
    return marker;
}

MapMarker PoiPin::render(geo::LatLng position, qreal devicePixelRatio) const
{
    MapMarker marker = renderPin({label}, kPoiStyle, position, devicePixelRatio);
    // Points of interest are few and name places; they keep their labels first.
    marker.priority = 1;
    marker.dotColour = kPoiColour;
    return marker;
}

} // namespace velto
