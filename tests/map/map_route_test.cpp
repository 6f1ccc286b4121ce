/*
 * Follows a mission's waypoints to the line drawn on the map. Waypoints are joined by a sampled
 * curve, the map content unwraps longitudes and picks the frame around them, and the simplifier
 * thins a line for the zoom at hand. The tests mostly check counts and distances instead of single
 * samples, so the curve between waypoints may change within those bounds.
 */
#include "core/geo/curved_route.h"
#include "core/geo/mission_map_content.h"
#include "core/geo/polyline_simplifier.h"
#include "core/geo/web_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velto::geo;

namespace {

// Treats the surface as flat and shrinks longitude by the cosine of the mean latitude. This suits
// steps of a few metres; it does not wrap at the antimeridian.
double metresBetween(LatLng a, LatLng b)
{
    constexpr double r = 6378137, deg = std::numbers::pi / 180;
    const double k = std::cos((a.latitude + b.latitude) / 2 * deg);
    return std::hypot((b.longitude - a.longitude) * deg * r * k,
                      (b.latitude - a.latitude) * deg * r);
}

// A segment gets its length over ten metres, rounded up, but at least 6 intervals, even when both
// ends coincide. In the corner case the shared waypoint is counted once: 13 points for the first
// leg and 12 more for the second.
TEST(CurvedRoute, SamplesAboutEveryTenMetresThroughEveryWaypoint)
{
    struct Case {
        const char *name;
        std::vector<LatLng> waypoints;
        std::size_t expectedPoints;
    };
    // 0.001 degrees of latitude are 111.3 m: 12 intervals; 0.0001 are 11 m: still 6.
    const Case cases[] = {
        {"one", {{47, 8}}, 1},
        {"straight", {{47, 8}, {47.001, 8}}, 13},
        {"short", {{47, 8}, {47.0001, 8}}, 7},
        {"same spot", {{47, 8}, {47, 8}}, 7},
        {"corner", {{47, 8}, {47.001, 8}, {47.001, 8.0015}}, 13 + 12},
    };
    for (const Case &c : cases) {
        const std::vector<LatLng> route = buildCurvedWaypointPolylinePoints(c.waypoints);
        EXPECT_EQ(route.size(), c.expectedPoints) << c.name;
        EXPECT_NEAR(route.front().latitude, c.waypoints.front().latitude, 1e-12) << c.name;
        EXPECT_NEAR(route.back().longitude, c.waypoints.back().longitude, 1e-12) << c.name;
    }
    const std::vector<LatLng> straight = buildCurvedWaypointPolylinePoints({{47, 8}, {47.01, 8}});
    // Even steps of the curve parameter: the handles of half the segment make the ends
    // move up to 1.5 times faster than the average.
    double total = 0;
    for (std::size_t i = 1; i < straight.size(); ++i) {
        EXPECT_LE(metresBetween(straight[i - 1], straight[i]), 15.0);
        total += metresBetween(straight[i - 1], straight[i]);
    }
    // The segment is 1113 m long, so it gets 112 intervals of 9.94 m on average; 1.5 times that is
    // 14.9, just under the limit above.
    EXPECT_NEAR(total / double(straight.size() - 1), 10, 0.5);
}

TEST(CurvedRoute, ContinentalRoutesStayWithinTheSampleBudget)
{
    // Each hop spans 120 degrees of latitude, over 13000 km: at ten metres a step that would be
    // more than a million samples per hop.
    std::vector<LatLng> hops;
    for (int i = 0; i < 200; ++i)
        hops.push_back({i % 2 ? 60.0 : -60.0, i % 2 ? 170.0 : -170.0});
    const std::vector<LatLng> route = buildCurvedWaypointPolylinePoints(hops);
    EXPECT_LE(route.size(), std::size_t(kMaxRouteSamples) + 7 * hops.size());
}

TEST(MissionMapContent, UnwrapsTheAntimeridianAndFramesWithoutOutliers)
{
    velto::MissionDetailsData data;
    const double lons[] = {179.999, -179.999, -179.998, 179.998};
    for (int i = 0; i < 4; ++i) {
        velto::MissionWaypointPoint w;
        w.latitude = 10 + i * 0.001;
        w.longitude = lons[i];
        data.waypoints.push_back(w);
    }
    const MissionMapContent content = buildMissionMapContent(data);
    // -179.999 becomes 180.001, next to its predecessor. Left as it is, the frame would span
    // nearly the whole world and the route would jump back across it.
    EXPECT_NEAR(content.waypoints[1].longitude, 180.001, 1e-9);
    EXPECT_LT(content.frame.longitudeSpan(), 0.01);
    for (std::size_t i = 1; i < content.route.size(); ++i)
        EXPECT_LT(std::abs(content.route[i].longitude - content.route[i - 1].longitude), 0.001);
}

TEST(MissionMapContent, FallsBackToTheUnsanitisedPointsAndToPois)
{
    velto::MissionDetailsData nullIsland;
    nullIsland.waypoints.push_back({});
    // Sanitising removes this point, so the frame is built from the raw list. The 0.002 shows it:
    // that is the margin of a single point, while an empty list would give 0.0005.
    EXPECT_EQ(buildMissionMapContent(nullIsland).frame,
              (LatLngBounds{-0.002, -0.002, 0.002, 0.002}));
    EXPECT_TRUE(buildMissionMapContent(nullIsland).route.empty());

    velto::MissionDetailsData poisOnly;
    velto::MissionPoiPoint poi;
    poi.latitude = 45;
    poi.longitude = 7;
    poisOnly.pois.push_back(poi);
    EXPECT_EQ(buildMissionMapContent(poisOnly).frame.center(), (LatLng{45, 7}));
}

TEST(PolylineSimplifier, KeepsTheShapeWithinToleranceAndCachesPerZoomStep)
{
    std::vector<QPointF> line;
    for (int i = 0; i <= 1000; ++i)
        line.push_back({double(i), i == 500 ? 5.0 : 0.01 * std::sin(i)});
    // The ripple of 0.01 is far below the tolerance and vanishes. The feet stay because a straight
    // line from the start to the spike would pass x = 499 at a height of 4.99, well away from the
    // point there.
    const std::vector<QPointF> simple = simplifyDouglasPeucker(line, 0.5);
    ASSERT_EQ(simple.size(), 5u); // ends, the spike and its two feet
    EXPECT_EQ(simple[2], QPointF(500, 5));

    std::vector<LatLng> circle;
    for (int i = 0; i <= 20000; ++i) {
        const double a = i * 2 * std::numbers::pi / 20000;
        circle.push_back({47 + 0.01 * std::sin(a), 8 + 0.015 * std::cos(a)});
    }
    // The circle ends where it began, so the simplifier also meets a base line of almost no
    // length.
    ScreenPolylineCache cache;
    cache.setPoints(circle);
    const std::size_t atFit = cache.worldPointsFor(14.2).size();
    const std::size_t closeUp = cache.worldPointsFor(19.9).size();
    EXPECT_LT(atFit, 400u);
    EXPECT_GT(closeUp, atFit);
    // The same address means the same cached entry: 14.2 and 14.3 share a step, and 19.9 adds the
    // second one.
    EXPECT_EQ(&cache.worldPointsFor(14.3), &cache.worldPointsFor(14.2));
    EXPECT_EQ(cache.cachedZoomSteps(), 2u);
}

} // namespace
