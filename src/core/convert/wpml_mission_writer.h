#pragma once

// Writes a route as a DJI waypoint mission: a KMZ holding wpmz/template.kml and
// wpmz/waylines.wpml, shaped like the files DJI Fly takes (heights relative to the
// take-off point, straight lines, a stop at every waypoint).

#include "core/convert/route_model.h"

#include <QByteArray>

#include <vector>

namespace velto::convert {

struct MissionFileSettings {
    double speed = 5;        // m/s: the mission's speed, and every waypoint's without one
    long long createdMs = 0; // milliseconds since the epoch, written as creation time
};

// Every point must carry a height above the take-off point. Throws StateError only when the
// archive cannot be built.
QByteArray writeWpmlMission(const std::vector<RoutePoint> &waypoints,
                            const MissionFileSettings &settings);

namespace detail {
// The two documents on their own (UTF-8).
QByteArray templateKml(const MissionFileSettings &settings);
QByteArray waylinesWpml(const std::vector<RoutePoint> &waypoints,
                        const MissionFileSettings &settings);
} // namespace detail

} // namespace velto::convert
