/*
 * Checks the map arithmetic from raw points to requested tiles. Points are cleaned and turned into
 * bounds, a camera is fitted to those bounds, later camera moves are held within limits derived
 * from the fit, and the camera decides which tiles are wanted. Most tests are tables of literal
 * inputs and results; the fitting tests instead project the corners of the box back to the screen
 * and measure the gaps, so they hold for whatever zoom comes out.
 */
#include "core/geo/map_constraints.h"
#include "core/geo/viewport_points.h"
#include "core/geo/web_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velto::geo;

namespace {

struct PercentileCase {
    std::vector<double> sorted;
    double q;
    double expected;
};

// The rank is q * (n - 1), with linear interpolation between neighbours: for four values and q =
// 0.25 it is 0.75, giving 1 + 0.75 = 1.75. A q outside 0..1 is held to the ends and an empty list
// gives 0. The input must already be sorted.
TEST(MapGeometry, PercentileInterpolatesBetweenRanks)
{
    const PercentileCase cases[] = {
        {{}, 0.5, 0},
        {{7}, 0.25, 7},
        {{1, 2, 3, 4}, 0.25, 1.75},
        {{1, 2, 3, 4}, 0.75, 3.25},
        {{1, 2, 3}, 0.5, 2},
        {{1, 3}, 2.0, 3},
        {{1, 3}, -1, 1},
    };
    for (const PercentileCase &c : cases)
        EXPECT_DOUBLE_EQ(percentile(c.sorted, c.q), c.expected) << "q=" << c.q;
}

// Fills columns of four, latitude first: point 9 is one step north and two steps east of the
// origin.
std::vector<LatLng> grid(int count, LatLng origin, double step)
{
    std::vector<LatLng> points;
    for (int i = 0; i < count; ++i)
        points.push_back({origin.latitude + step * (i % 4), origin.longitude + step * (i / 4)});
    return points;
}

TEST(MapGeometry, SanitisingDropsNullIslandNonFiniteAndFarOutliers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<LatLng> points = grid(10, {47.0, 8.0}, 0.001);
    points.push_back({0.000001, -0.000002});
    points.push_back({nan, 8.0});
    points.push_back({49.7, 8.0}); // some 300 km north
    const std::vector<LatLng> kept = sanitizeViewportPoints(points);
    // Compared exactly and in order: the surviving points must be passed on unchanged, not
    // averaged or sorted.
    EXPECT_EQ(kept, grid(10, {47.0, 8.0}, 0.001));
}

TEST(MapGeometry, SanitisingKeepsEverythingWhenTrimmingWouldLeaveTooLittle)
{
    struct Case {
        const char *name;
        std::vector<LatLng> points;
        std::vector<LatLng> expected;
    };
    const std::vector<LatLng> sameSpot(6, LatLng{47, 8});
    const std::vector<LatLng> twoAgree{{47, 8}, {47, 8}, {10, 100}, {-30, -60}};
    // Points at null island go even if nothing is left, but outliers are trimmed only when enough
    // points remain. Three points are too few to judge, so the far one stays; with two agreeing
    // out of four, trimming would leave just those two, so all four are kept.
    const Case cases[] = {
        {"empty", {}, {}},
        {"only null island", {{0, 0}, {0, 0}}, {}},
        {"three points", {{1, 1}, {50, 50}, {2, 2}}, {{1, 1}, {50, 50}, {2, 2}}},
        {"all on one spot", sameSpot, sameSpot},
        {"two agree, two far apart", twoAgree, twoAgree},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sanitizeViewportPoints(c.points), c.expected) << c.name;
}

TEST(MapGeometry, BoundsFromPointsFollowsThePointCountAndSpans)
{
    struct Case {
        const char *name;
        std::vector<LatLng> points;
        LatLngBounds expected;
    };
    // No points give a small box around 0/0 and one point gives 0.002 degrees each way. From two
    // points on, each axis is widened separately to a span of at least 0.002 around its middle:
    // the thin route grows from 0.0001 to 0.002 in latitude while its longitude stays 8 to 8.05.
    const Case cases[] = {
        {"none", {}, {-0.0005, -0.0005, 0.0005, 0.0005}},
        {"one", {{47, 8}}, {46.998, 7.998, 47.002, 8.002}},
        {"wide", {{47, 8}, {47.01, 8.02}, {46.99, 8.01}}, {46.99, 8, 47.01, 8.02}},
        {"tiny", {{47, 8}, {47.0002, 8.0004}}, {46.9991, 7.9992, 47.0011, 8.0012}},
        {"long and thin", {{47, 8}, {47.0001, 8.05}}, {46.99905, 8, 47.00105, 8.05}},
    };
    for (const Case &c : cases) {
        const LatLngBounds b = boundsFromPoints(c.points);
        EXPECT_NEAR(b.south, c.expected.south, 1e-9) << c.name;
        EXPECT_NEAR(b.west, c.expected.west, 1e-9) << c.name;
        EXPECT_NEAR(b.north, c.expected.north, 1e-9) << c.name;
        EXPECT_NEAR(b.east, c.expected.east, 1e-9) << c.name;
    }
}

TEST(MapGeometry, MercatorRoundTripsAndClampsThePoles)
{
    // The last point checks that a longitude beyond 180 comes back as 190 and is not wrapped to
    // -170; boxes across the antimeridian depend on that.
    const LatLng cases[] = {{0, 0},       {47.3769, 8.5417}, {-33.86, 151.21}, {85, -179.9},
                            {-85, 179.9}, {64.1, -21.9},     {10, 190}};
    for (const LatLng &p : cases) {
        const LatLng back = unprojectFromWorld(projectToWorld(p));
        EXPECT_NEAR(back.latitude, p.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, p.longitude, 1e-9);
    }
    // The pole itself projects to infinity, so latitudes are clamped to the limit, which is the
    // top edge of the world at y = 0.
    EXPECT_DOUBLE_EQ(projectToWorld({90, 0}).y(), projectToWorld({kMaxMercatorLatitude, 0}).y());
    EXPECT_NEAR(projectToWorld({kMaxMercatorLatitude, -180}).y(), 0, 1e-6);
    const Camera camera{{47, 8}, 13.4};
    const QSizeF viewport(800, 600);
    const LatLng back = fromScreen(toScreen({47.01, 8.02}, camera, viewport), camera, viewport);
    EXPECT_NEAR(back.latitude, 47.01, 1e-9);
    EXPECT_NEAR(back.longitude, 8.02, 1e-9);
    EXPECT_NEAR(toScreen(camera.center, camera, viewport).x(), 400, 1e-6);
}

TEST(MapGeometry, FittingLeavesTheMarginAndUsesFractionalZoom)
{
    const LatLngBounds box{46.99, 8.0, 47.01, 8.05};
    const QSizeF viewport(1000, 700);
    // The width decides here: 0.05 degrees are about 0.0356 of the 256 world units and must fill
    // 980 pixels, so the zoom is log2(980 / 0.0356), about 14.75.
    const Camera camera = fitCamera(box, viewport, 10);
    EXPECT_NE(camera.zoom, std::floor(camera.zoom));
    const QPointF nw = toScreen({box.north, box.west}, camera, viewport);
    const QPointF se = toScreen({box.south, box.east}, camera, viewport);
    // The tighter side touches the margin exactly, the other stays inside it.
    const double left = nw.x(), right = viewport.width() - se.x();
    const double top = nw.y(), bottom = viewport.height() - se.y();
    EXPECT_NEAR(std::min(left, top), 10, 1e-6);
    EXPECT_GE(std::min(right, bottom), 10 - 1e-6);
    // Equal gaps need the centre taken in projected coordinates. Mercator stretches the northern
    // half more, so the mean latitude would be about 0.03 pixels off, far more than the tolerance.
    EXPECT_NEAR(left, right, 1e-6);
    EXPECT_NEAR(top, bottom, 1e-6);

    // The whole world in 80 usable pixels would need a negative zoom, which is held at 0; an
    // almost empty box would need a huge one, which is held at 20.
    EXPECT_EQ(fitCamera({-85, -180, 85, 180}, {100, 100}, 10).zoom, 0);
    EXPECT_EQ(fitCamera({47, 8, 47 + 1e-12, 8 + 1e-12}, viewport, 10).zoom, 20);
    // The margins leave a negative area here. The comparison also fails for NaN, so a logarithm of
    // that area would be noticed.
    EXPECT_GE(fitCamera(box, {5, 5}, 10).zoom, 0); // smaller than its margins
}

TEST(MapGeometry, UnevenMarginsCentreTheBoxInTheAreaInsideThem)
{
    // Pins hang above their points: much more room above than below.
    const QMarginsF margins(71, 86, 71, 10);
    const struct {
        LatLngBounds box;
        QSizeF viewport;
    } cases[] = {
        {{46.99, 8.0, 47.01, 8.05}, {1000, 700}}, // wide: the sides are tight
        {{46.9, 8.0, 47.1, 8.01}, {1000, 700}},   // tall: top and bottom are tight
        {{-16.802, 179.99, -16.8, 180.01}, {1164, 640}},
    };
    for (const auto &c : cases) {
        const Camera camera = fitCamera(c.box, c.viewport, margins);
        const QPointF nw = toScreen({c.box.north, c.box.west}, camera, c.viewport);
        const QPointF se = toScreen({c.box.south, c.box.east}, camera, c.viewport);
        const double left = nw.x() - margins.left();
        const double right = c.viewport.width() - margins.right() - se.x();
        const double top = nw.y() - margins.top();
        const double bottom = c.viewport.height() - margins.bottom() - se.y();
        EXPECT_NEAR(std::min(left, top), 0, 1e-6);
        EXPECT_NEAR(left, right, 1e-6);
        EXPECT_NEAR(top, bottom, 1e-6);
    }
    // Even margins give the same camera as the plain padding.
    const LatLngBounds box{46.99, 8.0, 47.01, 8.05};
    const Camera even = fitCamera(box, {1000, 700}, QMarginsF(10, 10, 10, 10));
    const Camera plain = fitCamera(box, {1000, 700}, 10);
    EXPECT_DOUBLE_EQ(even.zoom, plain.zoom);
    EXPECT_NEAR(even.center.latitude, plain.center.latitude, 1e-12);
    EXPECT_NEAR(even.center.longitude, plain.center.longitude, 1e-12);
}

TEST(MapGeometry, PostFitConstraintsHoldPanToFortyPercentAndZoomToOnePointTwo)
{
    const Camera fitted{{47, 8}, 14};
    // The centre may move 40 % of the span each way: 0.4 * 0.02 gives 47.008 in the north and 0.4
    // * 0.04 gives 7.984 in the west. The zoom may fall by log2(1.2), about 0.263.
    const PostFitConstraints limits = postFitConstraintsFor(fitted, {46.99, 7.98, 47.01, 8.02});
    EXPECT_NEAR(limits.allowedCenterBounds.north, 47.008, 1e-12);
    EXPECT_NEAR(limits.allowedCenterBounds.west, 7.984, 1e-12);
    EXPECT_NEAR(limits.minZoomAfterFit, 14 - 0.263034405833794, 1e-12);

    struct Case {
        Camera current;
        std::optional<Camera> expected;
    };
    // Only what is out of range changes: at latitude 48 the longitude and zoom stay as they are.
    // The limits are inclusive, so a camera exactly at the minimum zoom needs no correction.
    const Case cases[] = {
        {{{47.001, 8.001}, 15}, std::nullopt},
        {{{48, 8.001}, 15}, Camera{{47.008, 8.001}, 15}},
        {{{40, 0}, 3}, Camera{{46.992, 7.984}, limits.minZoomAfterFit}},
        {{{47, 8}, limits.minZoomAfterFit}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<Camera> target = enforcePostFitConstraints(c.current, limits);
        // Stops on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(target.has_value(), c.expected.has_value());
        if (target) {
            EXPECT_NEAR(target->center.latitude, c.expected->center.latitude, 1e-12);
            EXPECT_NEAR(target->center.longitude, c.expected->center.longitude, 1e-12);
            EXPECT_NEAR(target->zoom, c.expected->zoom, 1e-12);
        }
    }
}

// Columns wrap while rows are cut off. At zoom 5 a view 1024 wide centred on longitude 180 covers
// columns 30 to 33, and 29 to 34 with the ring; 32 to 34 must come out as 0 to 2. Near latitude 85
// the view reaches above row 0, where there is nothing to ask for.
TEST(MapGeometry, TilesForViewCoverTheViewThenOneRingNearestFirst)
{
    // A 512 x 256 view centred on a tile corner at zoom 3: 2 x 1 visible... plus partial rows.
    const Camera camera{unprojectFromWorld({128, 128}), 3}; // world centre, whole zoom
    // The world is 2048 pixels wide at zoom 3, so the view covers 768 to 1280 on both axes:
    // exactly tiles 3 and 4. Neighbours that only touch its edge must not count.
    const std::vector<TileKey> visible = tilesForView(camera, {512, 512}, 0);
    ASSERT_EQ(visible.size(), 4u);
    for (const TileKey &t : visible) {
        EXPECT_EQ(t.z, 3);
        EXPECT_TRUE(t.x == 3 || t.x == 4);
        EXPECT_TRUE(t.y == 3 || t.y == 4);
    }
    const std::vector<TileKey> withRing = tilesForView(camera, {512, 512}, 1);
    ASSERT_EQ(withRing.size(), 16u);
    // The ring is appended after the visible tiles, so these are requested first and in the same
    // order.
    EXPECT_TRUE(std::equal(visible.begin(), visible.end(), withRing.begin(),
                           [](auto a, auto b) { return a == b; }));

    // Zoom 0 shows one tile however large the view; fractional zooms use the nearest level.
    EXPECT_EQ(tilesForView({{0, 0}, 0}, {2000, 2000}, 1).size(), 1u);
    EXPECT_EQ(tilesForView({{0, 0}, 19.7}, {256, 256}, 0).front().z, 19);
    EXPECT_EQ(tilesForView({{0, 0}, 4.4}, {256, 256}, 0).front().z, 4);

    // Across the antimeridian the columns wrap; near the pole no rows beyond the world.
    for (const TileKey &t : tilesForView({{0, 180}, 5}, {1024, 512}, 1))
        EXPECT_TRUE(t.x >= 0 && t.x < 32);
    for (const TileKey &t : tilesForView({{85, 0}, 5}, {1024, 1024}, 1))
        EXPECT_TRUE(t.y >= 0 && t.y < 32);
}

} // namespace
