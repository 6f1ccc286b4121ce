#include "core/kmz/preview_renderer.h"
#include "core/work_interruption.h"

#include "core/kmz/kmz_waypoint_parser.h"
#include "core/kmz/preview_canvas.h"
#include "core/kmz/wpml_route.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto {

namespace {

constexpr int kWidth = KmzWaypointParser::kPreviewWidth;
constexpr int kHeight = KmzWaypointParser::kPreviewHeight;
constexpr int kMargin = 60;
constexpr double kDrawWidth = kWidth - 2 * kMargin;   // 1080
constexpr double kDrawHeight = kHeight - 2 * kMargin; // 780
constexpr double kEarthRadius = 6378137;

constexpr detail::Rgb kOutlineColour{18, 45, 12};
constexpr detail::Rgb kFillColour{83, 185, 0};
constexpr detail::Rgb kMarkerInnerColour{255, 255, 255};
constexpr detail::Rgb kPoiOutlineColour{20, 60, 160};
constexpr detail::Rgb kPoiFillColour{135, 206, 250};
constexpr double kOutlineWidth = std::max(21, 3);
constexpr double kFillWidth = std::max(15, 2);
constexpr int kMarkerOuterRadius = std::max(25, 4);
constexpr int kMarkerInnerRadius = std::max(19, 3);
constexpr int kPoiHalfDiagonal = std::max(21, 5);
constexpr int kPoiPenRadius = std::max(3, 1);
// Real missions stay far below this and are drawn point by point, exactly.
constexpr qsizetype kThinRouteAbove = 1000;

const QString kBackgroundKey = QStringLiteral("1200 x 900");

// Each thread keeps its own: a preview worker never shares a cache with the interface.
QHash<QString, QByteArray> &backgroundPngCache()
{
    thread_local QHash<QString, QByteArray> cache;
    return cache;
}

// The last background decoded on this thread. Decoding the same bytes again would give the
// same pixels, so a repeated background (the usual case) is decoded once.
struct DecodedBackground {
    QByteArray bytes;
    std::optional<detail::RgbImage> image;
};

const std::optional<detail::RgbImage> &decodeBackground(const QByteArray &bytes)
{
    thread_local DecodedBackground last;
    thread_local bool filled = false;
    if (!filled || last.bytes != bytes) {
        last.image = detail::decodeImage(bytes);
        if (last.image && (last.image->width != kWidth || last.image->height != kHeight))
            last.image = detail::resizeBilinear(*last.image, kWidth, kHeight);
        last.bytes = bytes;
        filled = true;
    }
    return last.image;
}

detail::RgbImage backgroundFor(const std::optional<QByteArray> &background)
{
    const QByteArray bytes =
        background ? *background : KmzWaypointParser::getOrCreateBackgroundPng();
    const std::optional<detail::RgbImage> &decoded = decodeBackground(bytes);
    if (decoded)
        return *decoded; // a copy: drawing never touches the cached picture
    return detail::createBackground();
}

struct Frame {
    double k = 1;
    double minX = 0;
    double maxY = 0;
    double s = 1;
    double offsetX = 0;
    double offsetY = 0;
    bool flatX = false;
    bool flatY = false;

    double projectX(double longitude) const
    {
        return longitude * kEarthRadius * std::numbers::pi / 180 * k;
    }
    static double projectY(double latitude)
    {
        return latitude * kEarthRadius * std::numbers::pi / 180;
    }
    detail::PointD toPixel(const MissionGeoPoint &point) const
    {
        const double x = projectX(point.longitude);
        const double y = projectY(point.latitude);
        return {flatX ? kWidth / 2.0 : (x - minX) * s + offsetX,
                flatY ? kHeight / 2.0 : (maxY - y) * s + offsetY};
    }
};

// Equirectangular projection scaled to fit the waypoints (not the points of interest)
// into the drawing area, centred, north up.
Frame frameFor(const QList<MissionWaypointPoint> &waypoints)
{
    Frame frame;
    double minLat = waypoints.front().latitude;
    double maxLat = minLat;
    for (const MissionWaypointPoint &point : waypoints) {
        minLat = std::min(minLat, point.latitude);
        maxLat = std::max(maxLat, point.latitude);
    }
    frame.k = std::abs(std::cos((minLat + maxLat) / 2 * std::numbers::pi / 180));
    double minX = frame.projectX(waypoints.front().longitude);
    double maxX = minX;
    double minY = Frame::projectY(waypoints.front().latitude);
    double maxY = minY;
    for (const MissionWaypointPoint &point : waypoints) {
        const double x = frame.projectX(point.longitude);
        const double y = Frame::projectY(point.latitude);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const double spanX = std::abs(maxX - minX);
    const double spanY = std::abs(maxY - minY);
    const double sx = spanX != 0 ? kDrawWidth / spanX : 1;
    const double sy = spanY != 0 ? kDrawHeight / spanY : 1;
    frame.s = std::min(sx, sy);
    const double w = spanX != 0 ? spanX * frame.s : 0;
    const double h = spanY != 0 ? spanY * frame.s : 0;
    frame.offsetX = (kDrawWidth - w) / 2 + kMargin;
    frame.offsetY = (kDrawHeight - h) / 2 + kMargin;
    frame.minX = minX;
    frame.maxY = maxY;
    frame.flatX = spanX == 0;
    frame.flatY = spanY == 0;
    return frame;
}

void drawRoute(detail::RgbImage &image, const std::vector<detail::PointD> &points)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        throwIfWorkInterrupted();
        const detail::PointD p0 = points[i];
        const detail::PointD p1 = points[i + 1];
        const detail::PointD *prev = i > 0 ? &points[i - 1] : nullptr;
        const detail::PointD *next = i + 2 < points.size() ? &points[i + 2] : nullptr;
        const double n = std::hypot(p1.x - p0.x, p1.y - p0.y);
        const detail::PointD dir =
            n >= 1e-6 ? detail::PointD{(p1.x - p0.x) / n, (p1.y - p0.y) / n} : detail::PointD{};
        const detail::PointD t0 = detail::tangentDirAtWaypoint(dir, p0, &p1, prev);
        const detail::PointD t1 = detail::tangentDirAtWaypoint(dir, p1, next, &p0);
        const double a0 = detail::computeHandleLength(p0, &p1, prev, n);
        const double a1 = detail::computeHandleLength(p1, next, &p0, n);
        const detail::PointD c1{p0.x + t0.x * a0, p0.y + t0.y * a0};
        const detail::PointD c2{p1.x - t1.x * a1, p1.y - t1.y * a1};
        detail::drawThickCubicBezier(image, kOutlineColour, p0, c1, c2, p1, kOutlineWidth);
        detail::drawThickCubicBezier(image, kFillColour, p0, c1, c2, p1, kFillWidth);
    }
}

} // namespace

QByteArray KmzWaypointParser::getOrCreateBackgroundPng()
{
    QHash<QString, QByteArray> &cache = backgroundPngCache();
    const auto found = cache.constFind(kBackgroundKey);
    if (found != cache.constEnd())
        return *found; // implicitly shared: a caller's change detaches its own copy
    QByteArray png = detail::encodePng(detail::createBackground());
    cache.insert(kBackgroundKey, png);
    return png;
}

namespace detail {

PreviewRoute readPreviewRoute(const pugi::xml_document &waylines)
{
    PreviewRoute route;
    const std::vector<Waypoint> points = parseWaypointsFromWpml(waylines);
    route.waypoints.reserve(static_cast<qsizetype>(points.size()));
    for (const Waypoint &point : points) {
        MissionWaypointPoint waypoint;
        waypoint.latitude = point.latitude;
        waypoint.longitude = point.longitude;
        waypoint.index = route.waypoints.size();
        route.waypoints.append(waypoint);
    }
    for (const Poi &point : parsePoisFromWpml(waylines)) {
        MissionPoiPoint poi;
        poi.latitude = point.latitude;
        poi.longitude = point.longitude;
        poi.altitude = point.altitude;
        poi.label = QStringLiteral("POI %1").arg(route.pois.size() + 1);
        route.pois.append(poi);
    }
    return route;
}

RgbImage renderPreviewImage(const QList<MissionWaypointPoint> &waypoints,
                            const std::optional<QByteArray> &background,
                            const QList<MissionPoiPoint> &pois)
{
    RgbImage image = backgroundFor(background);
    if (waypoints.isEmpty())
        return image;
    const Frame frame = frameFor(waypoints);
    std::vector<PointD> points;
    points.reserve(static_cast<std::size_t>(waypoints.size()));
    // A route of more points than a real mission has is thinned to the pixels it covers:
    // a point on the same pixel as the one before adds nothing that could be seen.
    const bool thin = waypoints.size() > kThinRouteAbove;
    for (const MissionWaypointPoint &point : waypoints) {
        const PointD pixel = frame.toPixel(point);
        if (thin && !points.empty() && nint(points.back().x) == nint(pixel.x) &&
            nint(points.back().y) == nint(pixel.y)) {
            continue;
        }
        points.push_back(pixel);
    }

    if (points.size() >= 2)
        drawRoute(image, points);
    for (const PointD &point : points) {
        throwIfWorkInterrupted();
        fillDisc(image, nint(point.x), nint(point.y), kMarkerOuterRadius, kOutlineColour);
        fillDisc(image, nint(point.x), nint(point.y), kMarkerInnerRadius, kMarkerInnerColour);
    }
    for (const MissionPoiPoint &poi : pois) {
        const PointD point = frame.toPixel(poi);
        drawDiamondMarker(image, kPoiOutlineColour, kPoiPenRadius, nint(point.x), nint(point.y),
                          kPoiFillColour, kPoiHalfDiagonal);
    }
    return image;
}

QByteArray renderPreview(const QList<MissionWaypointPoint> &waypoints,
                         const std::optional<QByteArray> &background,
                         const QList<MissionPoiPoint> &pois)
{
    return encodePng(renderPreviewImage(waypoints, background, pois));
}

} // namespace detail

} // namespace velto
