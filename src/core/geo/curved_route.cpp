#include "core/geo/curved_route.h"

#include "core/kmz/preview_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto::geo {

namespace {

using detail::PointD;

constexpr double kEarthRadius = 6378137;
constexpr double kDegree = std::numbers::pi / 180;

PointD bezier(PointD p0, PointD c1, PointD c2, PointD p3, double t)
{
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double c = 3 * u * t * t;
    const double d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y};
}

} // namespace

std::vector<LatLng> buildCurvedWaypointPolylinePoints(const std::vector<LatLng> &waypoints)
{
    if (waypoints.size() < 2)
        return waypoints;

    const auto [lowest, highest] = std::minmax_element(
        waypoints.begin(), waypoints.end(),
        [](const LatLng &a, const LatLng &b) { return a.latitude < b.latitude; });
    const double k =
        std::max(std::abs(std::cos((lowest->latitude + highest->latitude) / 2 * kDegree)), 1e-8);
    std::vector<PointD> metres;
    metres.reserve(waypoints.size());
    for (const LatLng &w : waypoints)
        metres.push_back(
            {w.longitude * kEarthRadius * kDegree * k, w.latitude * kEarthRadius * kDegree});
    const auto toLatLng = [k](PointD p) {
        return LatLng{p.y / kEarthRadius / kDegree, p.x / (k * kEarthRadius) / kDegree};
    };

    // Routes spanning continents would otherwise sample millions of points per segment; the
    // spacing widens so the whole route stays within a fixed budget.
    double wantedTotal = 0;
    for (std::size_t i = 0; i + 1 < metres.size(); ++i) {
        const double length =
            std::hypot(metres[i + 1].x - metres[i].x, metres[i + 1].y - metres[i].y);
        wantedTotal += std::max(std::ceil(length / kRouteSampleSpacingMetres), 1.0);
    }
    const double spacing =
        kRouteSampleSpacingMetres * std::max(1.0, wantedTotal / kMaxRouteSamples);

    std::vector<LatLng> out;
    out.reserve(static_cast<std::size_t>(std::min(wantedTotal, kMaxRouteSamples)) +
                7 * metres.size());
    out.push_back(waypoints.front());
    for (std::size_t i = 0; i + 1 < metres.size(); ++i) {
        const PointD p = metres[i];
        const PointD q = metres[i + 1];
        const PointD *prev = i > 0 ? &metres[i - 1] : nullptr;
        const PointD *next = i + 2 < metres.size() ? &metres[i + 2] : nullptr;
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        const PointD dir =
            length >= 1e-6 ? PointD{(q.x - p.x) / length, (q.y - p.y) / length} : PointD{};
        const PointD t0 = detail::tangentDirAtWaypoint(dir, p, &q, prev);
        const PointD t1 = detail::tangentDirAtWaypoint(dir, q, next, &p);
        const double a0 = detail::computeHandleLength(p, &q, prev, length);
        const double a1 = detail::computeHandleLength(q, next, &p, length);
        const PointD c1{p.x + t0.x * a0, p.y + t0.y * a0};
        const PointD c2{q.x - t1.x * a1, q.y - t1.y * a1};
        const long long n = static_cast<long long>(
            std::max(std::ceil(length / spacing), double(kMinSamplesPerSegment)));
        for (long long j = 1; j < n; ++j)
            out.push_back(toLatLng(bezier(p, c1, c2, q, double(j) / double(n))));
        out.push_back(toLatLng(q));
    }
    return out;
}

} // namespace velto::geo
