#include "core/geo/mission_map_content.h"

#include "core/geo/curved_route.h"
#include "core/geo/viewport_points.h"

#include <cmath>

namespace velto::geo {

namespace {

double nearestTurn(double longitude, double reference)
{
    if (!std::isfinite(longitude) || !std::isfinite(reference))
        return longitude;
    return longitude - 360 * std::round((longitude - reference) / 360);
}

template <typename Point> std::vector<LatLng> positionsOf(const QList<Point> &points)
{
    std::vector<LatLng> out;
    out.reserve(static_cast<std::size_t>(points.size()));
    for (const Point &p : points)
        out.push_back({p.latitude, p.longitude});
    return out;
}

} // namespace

std::vector<LatLng> unwrapLongitudes(std::vector<LatLng> points, double reference)
{
    for (LatLng &p : points) {
        p.longitude = nearestTurn(p.longitude, reference);
        if (std::isfinite(p.longitude))
            reference = p.longitude;
    }
    return points;
}

MissionMapContent buildMissionMapContent(const MissionDetailsData &data)
{
    MissionMapContent content;
    const std::vector<LatLng> waypoints = positionsOf(data.waypoints);
    const double reference = !waypoints.empty()     ? waypoints.front().longitude
                             : !data.pois.isEmpty() ? data.pois.front().longitude
                                                    : 0;
    content.waypoints = unwrapLongitudes(waypoints, reference);
    // Points of interest sit near the route, not along it: each takes the turn nearest
    // to the first waypoint.
    for (LatLng p : positionsOf(data.pois)) {
        p.longitude = nearestTurn(p.longitude, reference);
        content.pois.push_back(p);
    }

    const std::vector<LatLng> &viewport =
        !content.waypoints.empty() ? content.waypoints : content.pois;
    const std::vector<LatLng> sanitised = sanitizeViewportPoints(viewport);
    content.frame = boundsFromPoints(!sanitised.empty() ? sanitised : viewport);
    if (content.waypoints.size() >= 2)
        content.route = buildCurvedWaypointPolylinePoints(content.waypoints);
    return content;
}

} // namespace velto::geo
