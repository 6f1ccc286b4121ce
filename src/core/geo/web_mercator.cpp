#include "core/geo/web_mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace velto::geo {

namespace {

constexpr double kPi = std::numbers::pi;

QPointF cameraWorldCenter(const Camera &camera)
{
    return projectToWorld(camera.center) * worldSize(camera.zoom) / kTileSize;
}

} // namespace

double worldSize(double zoom)
{
    return kTileSize * std::exp2(zoom);
}

QPointF projectToWorld(LatLng point)
{
    const double lat = std::clamp(point.latitude, -kMaxMercatorLatitude, kMaxMercatorLatitude);
    const double phi = lat * kPi / 180;
    const double x = (point.longitude + 180) / 360 * kTileSize;
    const double y = (1 - std::log(std::tan(kPi / 4 + phi / 2)) / kPi) / 2 * kTileSize;
    return {x, y};
}

LatLng unprojectFromWorld(QPointF world)
{
    const double lon = world.x() / kTileSize * 360 - 180;
    const double n = kPi * (1 - 2 * world.y() / kTileSize);
    const double lat = std::atan(std::sinh(n)) * 180 / kPi;
    return {std::clamp(lat, -kMaxMercatorLatitude, kMaxMercatorLatitude), lon};
}

QPointF toScreen(LatLng point, const Camera &camera, QSizeF viewport)
{
    const double scale = worldSize(camera.zoom) / kTileSize;
    const QPointF offset = projectToWorld(point) * scale - cameraWorldCenter(camera);
    return offset + QPointF(viewport.width() / 2, viewport.height() / 2);
}

LatLng fromScreen(QPointF screen, const Camera &camera, QSizeF viewport)
{
    const double scale = worldSize(camera.zoom) / kTileSize;
    const QPointF world =
        cameraWorldCenter(camera) + screen - QPointF(viewport.width() / 2, viewport.height() / 2);
    return unprojectFromWorld(world / scale);
}

LatLngBounds visibleBounds(const Camera &camera, QSizeF viewport)
{
    const LatLng topLeft = fromScreen({0, 0}, camera, viewport);
    const LatLng bottomRight = fromScreen({viewport.width(), viewport.height()}, camera, viewport);
    return {bottomRight.latitude, topLeft.longitude, topLeft.latitude, bottomRight.longitude};
}

Camera fitCamera(const LatLngBounds &box, QSizeF viewport, double padding, double minZoom,
                 double maxZoom)
{
    return fitCamera(box, viewport, QMarginsF(padding, padding, padding, padding), minZoom,
                     maxZoom);
}

Camera fitCamera(const LatLngBounds &box, QSizeF viewport, QMarginsF margins, double minZoom,
                 double maxZoom)
{
    const QPointF nw = projectToWorld({box.north, box.west});
    const QPointF se = projectToWorld({box.south, box.east});
    const double spanX = std::max(std::abs(se.x() - nw.x()), 1e-12);
    const double spanY = std::max(std::abs(se.y() - nw.y()), 1e-12);
    const double freeW = std::max(viewport.width() - margins.left() - margins.right(), 1.0);
    const double freeH = std::max(viewport.height() - margins.top() - margins.bottom(), 1.0);
    const double fitted = std::log2(std::min(freeW / spanX, freeH / spanY));
    const double zoom = std::clamp(std::isfinite(fitted) ? fitted : minZoom, minZoom, maxZoom);
    // The middle of the free area lies this far from the viewport's centre (screen pixels).
    const QPointF offset((margins.left() - margins.right()) / 2,
                         (margins.top() - margins.bottom()) / 2);
    const double scale = worldSize(zoom) / kTileSize;
    return {unprojectFromWorld((nw + se) / 2 - offset / scale), zoom};
}

Camera zoomAround(const Camera &camera, QSizeF viewport, QPointF anchor, double zoom)
{
    const LatLng under = fromScreen(anchor, camera, viewport);
    const double scale = worldSize(zoom) / kTileSize;
    const QPointF anchorWorld = projectToWorld(under) * scale;
    const QPointF centerWorld =
        anchorWorld - (anchor - QPointF(viewport.width() / 2, viewport.height() / 2));
    return {unprojectFromWorld(centerWorld / scale), zoom};
}

int tileZoomFor(double zoom)
{
    return std::clamp(static_cast<int>(std::lround(zoom)), 0, kMaxTileZoom);
}

std::vector<TileKey> tilesForView(const Camera &camera, QSizeF viewport, int ring)
{
    const int z = tileZoomFor(camera.zoom);
    const double tileScale = std::exp2(camera.zoom - z);
    const QPointF center = cameraWorldCenter(camera) / tileScale; // in tile-zoom pixels
    const double halfW = viewport.width() / 2 / tileScale;
    const double halfH = viewport.height() / 2 / tileScale;
    const int minX = static_cast<int>(std::floor((center.x() - halfW) / kTileSize));
    const int maxX = static_cast<int>(std::floor((center.x() + halfW - 1e-9) / kTileSize));
    const int minY = static_cast<int>(std::floor((center.y() - halfH) / kTileSize));
    const int maxY = static_cast<int>(std::floor((center.y() + halfH - 1e-9) / kTileSize));
    const int count = 1 << z;

    struct Candidate {
        int layer;
        double distance;
        TileKey key;
    };
    std::vector<Candidate> candidates;
    for (int y = minY - ring; y <= maxY + ring; ++y) {
        if (y < 0 || y >= count)
            continue;
        for (int x = minX - ring; x <= maxX + ring; ++x) {
            const int outside = std::max({minX - x, x - maxX, minY - y, y - maxY, 0});
            const double dx = (x + 0.5) * kTileSize - center.x();
            const double dy = (y + 0.5) * kTileSize - center.y();
            const int wrapped = ((x % count) + count) % count;
            candidates.push_back({outside, std::hypot(dx, dy), {z, wrapped, y}});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) {
        return a.layer != b.layer ? a.layer < b.layer : a.distance < b.distance;
    });
    std::vector<TileKey> tiles;
    std::set<std::pair<int, int>> seen;
    for (const Candidate &c : candidates) {
        if (seen.insert({c.key.x, c.key.y}).second)
            tiles.push_back(c.key);
    }
    return tiles;
}

} // namespace velto::geo
