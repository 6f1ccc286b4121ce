#pragma once

// Spherical Mercator (EPSG:3857) in the tile pixel space: at zoom z the world is
// 256 * 2^z pixels wide, x grows east from longitude -180, y grows south from latitude
// 85.0511 (latitudes beyond are held to it). Longitudes outside -180..180 simply continue
// the x axis, so an unwrapped route stays continuous.

#include "core/geo/geo_types.h"

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

#include <vector>

namespace velto::geo {

constexpr int kTileSize = 256;
constexpr double kMaxMercatorLatitude = 85.051128779806592;
constexpr int kMaxTileZoom = 19;
constexpr double kMaxMapZoom = 20;

double worldSize(double zoom);

// Pixel position at zoom 0 (the world is 256 wide); multiply by 2^z for zoom z.
QPointF projectToWorld(LatLng point);
LatLng unprojectFromWorld(QPointF world);

// Where a point appears in a viewport of the given size, and back.
QPointF toScreen(LatLng point, const Camera &camera, QSizeF viewport);
LatLng fromScreen(QPointF screen, const Camera &camera, QSizeF viewport);

// The box the viewport shows.
LatLngBounds visibleBounds(const Camera &camera, QSizeF viewport);

// The camera showing the whole box with `padding` pixels left free on every side, the
// zoom fractional and held to minZoom..maxZoom. A viewport smaller than the padding is
// treated as one pixel.
Camera fitCamera(const LatLngBounds &box, QSizeF viewport, double padding, double minZoom = 0,
                 double maxZoom = kMaxMapZoom);
// The same with a margin of its own on each side: the box fills the area inside the
// margins and sits in its middle (off the viewport's centre when the margins differ).
Camera fitCamera(const LatLngBounds &box, QSizeF viewport, QMarginsF margins, double minZoom = 0,
                 double maxZoom = kMaxMapZoom);

// The camera after zooming to `zoom` while the point under `anchor` (screen pixels) stays
// where it is.
Camera zoomAround(const Camera &camera, QSizeF viewport, QPointF anchor, double zoom);

// The zoom whose tiles are drawn for a camera zoom: the nearest whole level, 0..19.
int tileZoomFor(double zoom);

struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey &, const TileKey &) = default;
};

// Tiles covering the viewport at tileZoomFor(camera.zoom), nearest to the centre first,
// then `ring` extra rings around them, also nearest first. Columns are wrapped into
// 0..2^z-1 (each tile once); rows outside the world are left out.
std::vector<TileKey> tilesForView(const Camera &camera, QSizeF viewport, int ring);

} // namespace velto::geo
