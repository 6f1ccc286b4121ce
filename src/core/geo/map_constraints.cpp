#include "core/geo/map_constraints.h"

#include <algorithm>
#include <cmath>

namespace velto::geo {

namespace {
constexpr double kPanShare = 0.4;
constexpr double kZoomOutFactor = 1.2;
constexpr double kTolerance = 1e-12;
} // namespace

PostFitConstraints postFitConstraintsFor(const Camera &fitted, const LatLngBounds &visible)
{
    const double h = std::abs(visible.latitudeSpan()) * kPanShare;
    const double w = std::abs(visible.longitudeSpan()) * kPanShare;
    const LatLng c = fitted.center;
    return {{c.latitude - h, c.longitude - w, c.latitude + h, c.longitude + w},
            fitted.zoom - std::log2(kZoomOutFactor)};
}

std::optional<Camera> enforcePostFitConstraints(const Camera &current,
                                                const PostFitConstraints &limits)
{
    const LatLngBounds &box = limits.allowedCenterBounds;
    const Camera target{{std::clamp(current.center.latitude, box.south, box.north),
                         std::clamp(current.center.longitude, box.west, box.east)},
                        std::max(current.zoom, limits.minZoomAfterFit)};
    if (std::abs(target.center.latitude - current.center.latitude) > kTolerance ||
        std::abs(target.center.longitude - current.center.longitude) > kTolerance ||
        std::abs(target.zoom - current.zoom) > kTolerance)
        return target;
    return std::nullopt;
}

} // namespace velto::geo
