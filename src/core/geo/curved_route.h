#pragma once

// The smooth route drawn through a mission's waypoints: the preview's Bezier curve, sampled
// in metres so a segment yields a point about every 10 m (at least 6 intervals per segment).

#include "core/geo/geo_types.h"

#include <vector>

namespace velto::geo {

constexpr double kRouteSampleSpacingMetres = 10;
constexpr int kMinSamplesPerSegment = 6;
// Beyond this many samples in all (a route of some 10,000 km), the spacing widens evenly.
constexpr double kMaxRouteSamples = 1'000'000;

std::vector<LatLng> buildCurvedWaypointPolylinePoints(const std::vector<LatLng> &waypoints);

} // namespace velto::geo
