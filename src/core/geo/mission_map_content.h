#pragma once

// Everything the details map draws for a mission, computed once (off the GUI thread when
// the mission is large): the positions of the pins, the frame and the sampled route.

#include "core/geo/geo_types.h"
#include "core/kmz/kmz_mission_details_parser.h"

#include <vector>

namespace velto::geo {

struct MissionMapContent {
    // The waypoints in list order, then the points of interest; longitudes unwrapped so a
    // route over the antimeridian stays one continuous line.
    std::vector<LatLng> waypoints;
    std::vector<LatLng> pois;
    // What the map frames when it opens (sanitised waypoints, or POIs without waypoints).
    LatLngBounds frame;
    // The curved route; empty with fewer than two waypoints.
    std::vector<LatLng> route;
};

// Each longitude moved by whole turns to lie within 180 degrees of the one before it (the
// first against `reference`).
std::vector<LatLng> unwrapLongitudes(std::vector<LatLng> points, double reference);

MissionMapContent buildMissionMapContent(const MissionDetailsData &data);

} // namespace velto::geo
