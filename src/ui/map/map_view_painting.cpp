// The layers of MapView, bottom to top: tiles, route, markers, attribution.

#include "app/details/tile_source.h"
#include "core/geo/label_placement.h"
#include "ui/map/map_view.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace velto {

namespace {

const QColor kRouteColour(42, 138, 52);
constexpr double kRouteWidth = 4;
constexpr int kFallbackLevels = 4; // coarser tiles stretched while a tile loads
const QString kAttribution = QStringLiteral("OpenStreetMap contributors");
// Logical pixels added on each side of the view, the distance a pan can cover before the layer is
// drawn again.
constexpr int kOverlayMargin = 256;
// Counted in points: a full piece of 8 points holds 7 segments.
constexpr qsizetype kRoutePieceLength = 8; // pixels of layer beyond each side of the view
constexpr double kMarkerDotRadius = 4;

int wrapColumn(int x, int z)
{
    const int count = 1 << z;
    // The % operator keeps the sign of x, hence the second step: at zoom 2, with 4 columns, x = -1
    // gives -1, then 3; x = 5 gives 1.
    return ((x % count) + count) % count;
}

// Top-left corner of the viewport in world pixels at the camera's zoom.
QPointF viewOrigin(const geo::Camera &camera, QSizeF viewport)
{
    return geo::projectToWorld(camera.center) * std::exp2(camera.zoom) -
           QPointF(viewport.width() / 2, viewport.height() / 2);
}

bool segmentMayShow(QPointF a, QPointF b, const QRectF &area)
{
    // Compares bounding boxes only, so a slanted segment passing a corner may be kept needlessly,
    // but one that crosses the area is never dropped.
    return std::max(a.x(), b.x()) >= area.left() && std::min(a.x(), b.x()) <= area.right() &&
           std::max(a.y(), b.y()) >= area.top() && std::min(a.y(), b.y()) <= area.bottom();
}

} // namespace

void MapView::paintTiles(QPainter &painter)
{
    if (!m_tiles)
        return;
    const int z = geo::tileZoomFor(m_camera.zoom);
    // Tiles exist for whole zooms only and are stretched in between: with z = 14 at camera zoom
    // 14.5, a tile is drawn 2^0.5, about 1.41, times its size.
    const double tilePixels = geo::kTileSize * std::exp2(m_camera.zoom - z);
    const QPointF origin = viewOrigin(m_camera, size());
    const int minX = int(std::floor(origin.x() / tilePixels));
    const int maxX = int(std::floor((origin.x() + width()) / tilePixels));
    // Rows end at the top and bottom of the Mercator square and are cut off there. Columns are
    // not, so the world repeats sideways.
    const int minY = std::max(0, int(std::floor(origin.y() / tilePixels)));
    const int maxY = std::min((1 << z) - 1, int(std::floor((origin.y() + height()) / tilePixels)));
    // Scaled tiles are smoothed; whole zooms are drawn pixel for pixel.
    const bool scaled = std::abs(tilePixels - geo::kTileSize) > 1e-6;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            // Whole-pixel edges so neighbouring tiles never leave a hairline between them.
            const int left = int(std::floor(x * tilePixels - origin.x()));
            const int top = int(std::floor(y * tilePixels - origin.y()));
            // The same formula as the next tile's left edge, so the two meet exactly. With tiles
            // of 300.4 pixels and origin 0, the edges fall at 0, 300, 600 and 901, and the widths
            // are 300, 300 and 301.
            const int right = int(std::floor((x + 1) * tilePixels - origin.x()));
            const int bottom = int(std::floor((y + 1) * tilePixels - origin.y()));
            const QRect target(left, top, right - left, bottom - top);
            // Only the key uses the wrapped column; the position keeps the unwrapped x, or
            // repeated worlds would land on top of each other.
            const geo::TileKey key{z, wrapColumn(x, z), y};
            const QImage image = m_tiles->tile(key);
            if (!image.isNull())
                painter.drawImage(target, image);
            else
                paintFallbackTile(painter, key, target);
        }
    }
}

bool MapView::paintFallbackTile(QPainter &painter, const geo::TileKey &key, const QRectF &target)
{
    // Tries the nearest coarser level first, as it has the most detail, and stops at zoom 0.
    for (int d = 1; d <= kFallbackLevels && key.z - d >= 0; ++d) {
        const QImage parent = m_tiles->tile({key.z - d, key.x >> d, key.y >> d});
        if (parent.isNull())
            continue;
        const double part = double(parent.width()) / (1 << d);
        const int mask = (1 << d) - 1;
        // The low d bits of the key tell which part of the coarser tile is wanted. For d = 2 and
        // key 13, 6 the parent is 3, 1 and the part 1, 2; in a parent 256 pixels wide a part is
        // 64, so the source starts at 64, 128.
        const QRectF source((key.x & mask) * part, (key.y & mask) * part, part, part);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, parent, source);
        return true;
    }
    return false;
}

void MapView::paintOverlay(QPainter &painter)
{
    const QPointF origin = viewOrigin(m_camera, size());
    const QRectF needed(origin, QSizeF(size()));
    const QRectF held(m_overlay.worldOrigin, m_overlay.image.deviceIndependentSize());
    // A layer drawn for a 600 pixel wide view at x = 1000 spans 744 to 1856, so it serves view
    // origins from 744 to 1256. A change of zoom always draws it anew, because distances between
    // points change.
    if (!m_overlay.valid || m_overlay.zoom != m_camera.zoom || !held.contains(needed))
        renderOverlay(origin);
    const QPointF at = m_overlay.worldOrigin - origin;
    // Shifted by whole pixels, so the ready-made layer is not resampled and blurred during a pan.
    painter.drawImage(QPointF(std::round(at.x()), std::round(at.y())), m_overlay.image);
}

void MapView::renderOverlay(QPointF origin)
{
    const qreal dpr = devicePixelRatioF();
    const QSize logical = size() + QSize(2 * kOverlayMargin, 2 * kOverlayMargin);
    // The image is kept while size and pixel ratio stay the same, which is why it must be cleared
    // below before each use.
    if (m_overlay.image.size() != logical * dpr)
        m_overlay.image = QImage(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    // Has to be set before the painter is opened, so that the drawing below can work in logical
    // pixels.
    m_overlay.image.setDevicePixelRatio(dpr);
    m_overlay.image.fill(Qt::transparent);
    // Whole world pixels, so markers land on the same pixels as without the layer.
    m_overlay.worldOrigin =
        QPointF(std::round(origin.x()) - kOverlayMargin, std::round(origin.y()) - kOverlayMargin);
    m_overlay.zoom = m_camera.zoom;
    m_overlay.valid = true;
    QPainter painter(&m_overlay.image);
    const QRectF area(QPointF(0, 0), QSizeF(logical));
    paintRoute(painter, m_overlay.worldOrigin, area);
    paintMarkers(painter, m_overlay.worldOrigin, area);
}

void MapView::paintRoute(QPainter &painter, QPointF origin, const QRectF &visible)
{
    if (m_route.size() < 2)
        return;
    const std::vector<QPointF> &world = m_route.worldPointsFor(m_camera.zoom);
    const double scale = std::exp2(m_camera.zoom);
    // Widened by the pen, as a segment running just outside the area still shows part of its
    // thickness inside.
    const QRectF area = visible.adjusted(-kRouteWidth, -kRouteWidth, kRouteWidth, kRouteWidth);

    QPen pen(kRouteColour, kRouteWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Only the runs of segments that can show are handed to the painter: at high zoom most
    // of a long route lies far outside the view.
    QPolygonF run;
    QPointF previous = world.front() * scale - origin;
    for (std::size_t i = 1; i < world.size(); ++i) {
        const QPointF current = world[i] * scale - origin;
        if (segmentMayShow(previous, current, area)) {
            if (run.isEmpty())
                run << previous;
            run << current;
            // Short pieces rasterise much faster than one long self-overlapping outline;
            // with round caps the joints look the same as round joins.
            if (run.size() >= kRoutePieceLength) {
                painter.drawPolyline(run);
                run.clear();
                // The next piece begins at the point where this one ended; otherwise a gap of one
                // segment would appear after each piece.
                run << current;
            }
        } else if (!run.isEmpty()) {
            painter.drawPolyline(run);
            run.clear();
        }
        previous = current;
    }
    if (!run.isEmpty())
        painter.drawPolyline(run);
}

const QImage &MapView::dotImage(QColor colour, qreal devicePixelRatio)
{
    if (!colour.isValid())
        colour = QColor(Qt::darkGray);
    // The pixel ratio is part of the key, since a dot drawn for one screen would be blurred or the
    // wrong size on another.
    const auto key = std::make_pair(colour.rgba(), devicePixelRatio);
    auto found = m_dotImages.find(key);
    if (found != m_dotImages.end())
        return found->second;
    // Radius 4 plus 1 on each side makes 10. The 1.5 wide outline is centred on the circle and
    // reaches 4.75 from the middle, so it is not cut off.
    const double side = 2 * (kMarkerDotRadius + 1);
    QImage image(
        QSize(int(std::ceil(side * devicePixelRatio)), int(std::ceil(side * devicePixelRatio))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(side / 2, side / 2), kMarkerDotRadius, kMarkerDotRadius);
    // The painter must let go of the image before it is moved into the map.
    painter.end();
    // A std::map keeps its elements in place when others are added, so the returned reference
    // stays good after later calls.
    return m_dotImages.emplace(key, std::move(image)).first->second;
}

std::vector<bool> MapView::markerLabelsShown()
{
    placeMarkerLabels();
    return m_labelShown;
}

void MapView::placeMarkerLabels()
{
    // A pan leaves the distances between markers unchanged, so the placement holds until the zoom
    // or the markers change; setMarkers() resets the stored zoom.
    if (m_labelsZoom == m_camera.zoom && m_labelShown.size() == m_markers.size())
        return;
    const double scale = std::exp2(m_camera.zoom);
    std::vector<geo::LabelBox> boxes;
    boxes.reserve(m_markers.size());
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        const MapMarker &marker = m_markers[i];
        // World pixels without the view's origin, as only the boxes' positions relative to each
        // other matter for overlaps.
        const QPointF at = m_markerWorld[i] * scale - marker.anchor;
        boxes.push_back({QRectF(at, marker.image.deviceIndependentSize()), marker.priority});
    }
    m_labelShown = geo::placeLabels(boxes);
    m_labelsZoom = m_camera.zoom;
}

void MapView::paintMarkers(QPainter &painter, QPointF origin, const QRectF &area)
{
    // Must come first: both loops index m_labelShown by marker and need it to match the current
    // list.
    placeMarkerLabels();
    const double scale = std::exp2(m_camera.zoom);
    // Dots first, so no dot covers a label. Hundreds of antialiased circles per layer would
    // cost more than the route: each colour's dot is drawn once and blitted.
    const qreal dpr = painter.device()->devicePixelRatioF();
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        if (m_labelShown[i])
            continue;
        const QPointF at = m_markerWorld[i] * scale - origin;
        if (!area.contains(at))
            continue;
        const QImage &dot = dotImage(m_markers[i].dotColour, dpr);
        const QPointF half(dot.deviceIndependentSize().width() / 2,
                           dot.deviceIndependentSize().height() / 2);
        painter.drawImage(at - half, dot);
    }
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        if (!m_labelShown[i])
            continue;
        const MapMarker &marker = m_markers[i];
        const QPointF at = m_markerWorld[i] * scale - origin - marker.anchor;
        const QSizeF logical = marker.image.deviceIndependentSize();
        // Tests the label's whole rectangle, not just the marker's point, since a label can reach
        // into the area from a point outside it.
        if (!area.intersects(QRectF(at, logical)))
            continue;
        // Whole pixels keep the pre-rendered text crisp.
        painter.drawImage(QPointF(std::round(at.x()), std::round(at.y())), marker.image);
    }
}

void MapView::paintAttribution(QPainter &painter)
{
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(kAttribution) + 10;
    const int h = metrics.height() + 4;
    // Tied to the widget's bottom right corner and drawn straight onto the view, so it stays put
    // while the overlay shifts.
    const QRect box(width() - w, height() - h, w, h);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, QColor(255, 255, 255, 200));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(box, Qt::AlignCenter, kAttribution);
}

} // namespace velto
