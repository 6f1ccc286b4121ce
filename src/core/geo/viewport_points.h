#pragma once

// Which points frame the map of a mission, and the box around them.

#include "core/geo/geo_types.h"

#include <vector>

namespace velto::geo {

// The q-quantile (q held to 0..1) of ascending values by linear interpolation between the
// two nearest ranks; 0 for no values.
double percentile(const std::vector<double> &sorted, double q);

// The points worth framing: drops non-finite points and points at (0, 0) (within 1e-5),
// then, with more than three left, the points lying beyond three inter-quartile spreads of
// the latitudes or longitudes. Keeps the unfiltered points when everything sits on one
// spot or fewer than two would remain.
std::vector<LatLng> sanitizeViewportPoints(const std::vector<LatLng> &points);

// The box to frame: a small square for none or one point, the bounding box when both spans
// reach 0.002 degrees, a 0.002-degree square around the middle when both spans are below
// it, and otherwise the bounding box with the narrow side widened to 0.002 degrees.
LatLngBounds boundsFromPoints(const std::vector<LatLng> &points);

} // namespace velto::geo
