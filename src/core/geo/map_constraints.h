#pragma once

// How far the user may wander from a framed mission: the centre stays within 40 % of the
// framed view's spans around the framed centre, and the zoom never drops more than a
// factor of 1.2 below the framed zoom.

#include "core/geo/geo_types.h"

#include <optional>

namespace velto::geo {

struct PostFitConstraints {
    LatLngBounds allowedCenterBounds;
    double minZoomAfterFit = 0;
};

// The limits derived from the camera right after framing and the box it showed.
PostFitConstraints postFitConstraintsFor(const Camera &fitted, const LatLngBounds &visible);

// The camera to move to when `current` breaks the limits (beyond 1e-12), else nothing.
std::optional<Camera> enforcePostFitConstraints(const Camera &current,
                                                const PostFitConstraints &limits);

} // namespace velto::geo
