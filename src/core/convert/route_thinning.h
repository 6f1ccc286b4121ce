#pragma once

// Thinning of dense paths (GPS tracks hold a point every second) to a mission's worth of
// waypoints: Douglas-Peucker in space (heights included, so climbs stay), with a tolerance
// in metres. Heights must be resolved first.

#include "core/convert/route_model.h"

#include <cstddef>
#include <vector>

namespace velto::convert {

struct Thinning {
    std::vector<std::size_t> kept; // indexes into the route, ascending
    double tolerance = 0;          // metres, as used in the end
    bool toleranceRaised = false;  // the given one left more than the most allowed
};

// Keeps the points whose removal would move the path by more than `toleranceMetres`, and
// every point that is not plain (it carries actions, a speed, a heading or a point of
// interest). When that leaves more than `maxPoints` (at least 2), the tolerance is raised
// until no more remain, and then points that are not plain may go too. The first and last
// points always stay.
Thinning thinRoute(const std::vector<RoutePoint> &points, double toleranceMetres,
                   std::size_t maxPoints);

} // namespace velto::convert
