#include "core/geo/viewport_points.h"

#include <algorithm>
#include <cmath>

namespace velto::geo {

namespace {

constexpr double kNullIslandTolerance = 1e-5;
constexpr double kSameSpotSpread = 1e-8;
constexpr double kOutlierSpreads = 3;
constexpr double kMinSpan = 0.002;

struct Range {
    double low;
    double high;
    bool holds(double v) const { return v >= low && v <= high; }
};

// [q1 - 3 spread, q3 + 3 spread] and the spread itself.
std::pair<Range, double> quartileRange(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double q1 = percentile(values, 0.25);
    const double q3 = percentile(values, 0.75);
    const double spread = std::abs(q3 - q1);
    return {{q1 - kOutlierSpreads * spread, q3 + kOutlierSpreads * spread}, spread};
}

} // namespace

double percentile(const std::vector<double> &sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double position = std::clamp(q, 0.0, 1.0) * double(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(position));
    const auto hi = static_cast<std::size_t>(std::ceil(position));
    if (lo == hi)
        return sorted[lo];
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (position - double(lo));
}

std::vector<LatLng> sanitizeViewportPoints(const std::vector<LatLng> &points)
{
    std::vector<LatLng> valid;
    valid.reserve(points.size());
    for (const LatLng &p : points) {
        if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude))
            continue;
        if (std::abs(p.latitude) < kNullIslandTolerance &&
            std::abs(p.longitude) < kNullIslandTolerance)
            continue;
        valid.push_back(p);
    }
    if (valid.size() <= 3)
        return valid;

    std::vector<double> latitudes;
    std::vector<double> longitudes;
    for (const LatLng &p : valid) {
        latitudes.push_back(p.latitude);
        longitudes.push_back(p.longitude);
    }
    const auto [latRange, latSpread] = quartileRange(std::move(latitudes));
    const auto [lonRange, lonSpread] = quartileRange(std::move(longitudes));
    if (latSpread < kSameSpotSpread && lonSpread < kSameSpotSpread)
        return valid;

    std::vector<LatLng> kept;
    for (const LatLng &p : valid) {
        if (latRange.holds(p.latitude) && lonRange.holds(p.longitude))
            kept.push_back(p);
    }
    return kept.size() < 2 ? valid : kept;
}

LatLngBounds boundsFromPoints(const std::vector<LatLng> &points)
{
    if (points.empty())
        return {-0.0005, -0.0005, 0.0005, 0.0005};
    if (points.size() == 1) {
        const LatLng p = points.front();
        return {p.latitude - kMinSpan, p.longitude - kMinSpan, p.latitude + kMinSpan,
                p.longitude + kMinSpan};
    }
    LatLngBounds box{points.front().latitude, points.front().longitude, points.front().latitude,
                     points.front().longitude};
    for (const LatLng &p : points) {
        box.south = std::min(box.south, p.latitude);
        box.north = std::max(box.north, p.latitude);
        box.west = std::min(box.west, p.longitude);
        box.east = std::max(box.east, p.longitude);
    }
    const bool narrowLat = box.latitudeSpan() < kMinSpan;
    const bool narrowLon = box.longitudeSpan() < kMinSpan;
    const LatLng middle = box.center();
    if (narrowLat && narrowLon) {
        const double half = kMinSpan / 2;
        return {middle.latitude - half, middle.longitude - half, middle.latitude + half,
                middle.longitude + half};
    }
    // A long, thin route keeps its whole length in the frame; only the narrow side grows.
    if (narrowLat) {
        box.south = middle.latitude - kMinSpan / 2;
        box.north = middle.latitude + kMinSpan / 2;
    }
    if (narrowLon) {
        box.west = middle.longitude - kMinSpan / 2;
        box.east = middle.longitude + kMinSpan / 2;
    }
    return box;
}

} // namespace velto::geo
