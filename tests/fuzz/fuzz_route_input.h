#pragma once

// The converter's fuzz check: whatever a route reader accepts must come out as a mission
// our own readers read back with the same number of waypoints, all within range.

#include "core/convert/route_conversion.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_waypoint_parser.h"

namespace velto::fuzz {

inline void convertAndCheck(const QString &fileName, const QByteArray &bytes)
{
    convert::ConversionOptions options;
    options.maxWaypoints = 40;
    const convert::ConversionOutcome outcome = convert::convertRoute(fileName, bytes, options);
    if (!outcome.route)
        return;
    const std::size_t written = outcome.route->waypoints.size();
    if (written == 0 || written > options.maxWaypoints)
        __builtin_trap();
    const std::optional<MissionDetailsData> details =
        KmzMissionDetailsParser::parse(outcome.route->kmz);
    if (!details || static_cast<std::size_t>(details->waypoints.size()) != written ||
        KmzWaypointParser::countWaypoints(outcome.route->kmz) != static_cast<int>(written))
        __builtin_trap();
}

} // namespace velto::fuzz
