#include "core/convert/route_thinning.h"

#include "core/geo/douglas_peucker.h"
#include "core/work_interruption.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto::convert {

namespace {

constexpr double kEarthRadiusMetres = 6371008.8;
// Heights beyond any flight are held here, so squared distances stay finite.
constexpr double kMaxUp = 100000;

struct Metres {
    double east = 0;
    double north = 0;
    double up = 0;
};

Metres minus(const Metres &a, const Metres &b)
{
    return {a.east - b.east, a.north - b.north, a.up - b.up};
}

double dot(const Metres &a, const Metres &b)
{
    return a.east * b.east + a.north * b.north + a.up * b.up;
}

// Metres east, north and up from the first point; flat earth is close enough over a
// drone's range.
std::vector<Metres> localMetres(const std::vector<RoutePoint> &points)
{
    std::vector<Metres> plane;
    plane.reserve(points.size());
    if (points.empty())
        return plane;
    const double toRadians = std::numbers::pi / 180;
    const double originLatitude = points.front().latitude;
    const double originLongitude = points.front().longitude;
    const double east = kEarthRadiusMetres * std::cos(originLatitude * toRadians) * toRadians;
    for (const RoutePoint &point : points) {
        double dLongitude = point.longitude - originLongitude;
        if (dLongitude > 180)
            dLongitude -= 360;
        else if (dLongitude < -180)
            dLongitude += 360;
        plane.push_back({dLongitude * east,
                         (point.latitude - originLatitude) * kEarthRadiusMetres * toRadians,
                         std::clamp(point.height.value_or(0), -kMaxUp, kMaxUp)});
    }
    return plane;
}

double squaredDistanceToSegment(const Metres &p, const Metres &a, const Metres &b)
{
    const Metres ab = minus(b, a);
    const Metres ap = minus(p, a);
    const double length2 = dot(ab, ab);
    const double t = length2 > 0 ? std::clamp(dot(ap, ab) / length2, 0.0, 1.0) : 0.0;
    const Metres d{ap.east - ab.east * t, ap.north - ab.north * t, ap.up - ab.up * t};
    return dot(d, d);
}

// Douglas-Peucker in space, with `anchors` kept; returns the kept flags.
std::vector<char> simplify(const std::vector<Metres> &plane, const std::vector<char> &anchors,
                           double tolerance)
{
    std::vector<char> keep = anchors;
    geo::markDouglasPeucker(
        keep, tolerance * tolerance,
        [&plane](std::size_t i, std::size_t first, std::size_t last) {
            return squaredDistanceToSegment(plane[i], plane[first], plane[last]);
        },
        [] { throwIfWorkInterrupted(); });
    return keep;
}

std::size_t countKept(const std::vector<char> &keep)
{
    return static_cast<std::size_t>(std::count(keep.begin(), keep.end(), 1));
}

} // namespace

Thinning thinRoute(const std::vector<RoutePoint> &points, double toleranceMetres,
                   std::size_t maxPoints)
{
    Thinning result;
    result.tolerance = std::max(0.0, toleranceMetres);
    maxPoints = std::max<std::size_t>(maxPoints, 2);
    if (points.size() <= 2) {
        for (std::size_t i = 0; i < points.size(); ++i)
            result.kept.push_back(i);
        return result;
    }
    const std::vector<Metres> plane = localMetres(points);
    std::vector<char> anchors(points.size(), 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        anchors[i] = points[i].isPlain() ? 0 : 1;

    std::vector<char> keep = simplify(plane, anchors, result.tolerance);
    if (countKept(keep) > maxPoints) {
        // Raising the tolerance only ever keeps fewer points, so halving the interval finds
        // the smallest tolerance within the bound.
        const std::vector<char> none(points.size(), 0);
        double low = result.tolerance;
        double high = 1;
        while (countKept(simplify(plane, none, high)) > maxPoints)
            high *= 2;
        for (int step = 0; step < 40 && high - low > 0.01; ++step) {
            const double middle = (low + high) / 2;
            if (countKept(simplify(plane, none, middle)) > maxPoints)
                low = middle;
            else
                high = middle;
        }
        result.tolerance = high;
        result.toleranceRaised = true;
        keep = simplify(plane, none, high);
    }
    for (std::size_t i = 0; i < keep.size(); ++i) {
        if (keep[i])
            result.kept.push_back(i);
    }
    return result;
}

} // namespace velto::convert
