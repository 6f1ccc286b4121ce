#pragma once

// The route picture of KmzWaypointParser::generatePreviewPng, from points already read.
// Internal; exposed for tests and benchmarks.

#include "core/kmz/mission_geo_point.h"
#include "core/kmz/rgb_image.h"

#include <QByteArray>
#include <QList>

#include <pugixml.hpp>

#include <optional>

namespace velto::detail {

// What the preview draws, read from a waylines document: waypoints numbered in order,
// points of interest labelled "POI 1", "POI 2", ...
struct PreviewRoute {
    QList<MissionWaypointPoint> waypoints;
    QList<MissionPoiPoint> pois;
};
PreviewRoute readPreviewRoute(const pugi::xml_document &waylines);

// Draws the route (at least one waypoint) over the background into a new image.
// `background` is decoded (stretched to 1200 x 900 when needed); absent or undecodable
// bytes give the generated background.
RgbImage renderPreviewImage(const QList<MissionWaypointPoint> &waypoints,
                            const std::optional<QByteArray> &background,
                            const QList<MissionPoiPoint> &pois);

// renderPreviewImage encoded as PNG.
QByteArray renderPreview(const QList<MissionWaypointPoint> &waypoints,
                         const std::optional<QByteArray> &background,
                         const QList<MissionPoiPoint> &pois);

} // namespace velto::detail
