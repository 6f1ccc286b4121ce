/*
 * Checks the map of the mission details dialog in two layers. The MapPins tests render pins
 * straight to images and inspect their pixels, while the other tests open a whole dialog through
 * DialogFixture, with tiles from a local server and a temporary cache. Those tests must confirm
 * that the fixture settled before they read the camera or the screen, because framing happens
 * after the dialog is shown. From then on they project mission coordinates with toScreen, or send
 * mouse, wheel and key events to the map, and compare the result with the framing rules.
 */
#include "app/details/map_pins.h"
#include "local_tile_server.h"
#include "map_test_support.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace velto;

namespace {

// Altitude is rounded to one decimal (35.27 gives 35.3), a whole number keeps its decimal (-4.0),
// and a missing altitude becomes a dash with the unit still there.
TEST(MapPins, TextsFollowThePositionAndOneDecimalOfAltitude)
{
    EXPECT_EQ((WpPin{1, 35.27}.text()), QStringLiteral("WP: 1\nAlt: 35.3 m"));
    EXPECT_EQ((WpPin{12, std::nullopt}.text()), QStringLiteral("WP: 12\nAlt: - m"));
    EXPECT_EQ((WpPin{3, -4.0}.text()), QStringLiteral("WP: 3\nAlt: -4.0 m"));
}

TEST(MapPins, TheTipTouchesThePointAndOnlyWaypointPinsCastAShadow)
{
    struct Case {
        const char *name;
        MapMarker marker;
        QColor colour;
        QSizeF box;
        bool shadow;
    };
    const Case cases[] = {
        {"waypoint", WpPin{7, 120.0}.render({}, 1), QColor(26, 110, 35), {122, 66}, true},
        {"poi",
         PoiPin{QStringLiteral("POI 1")}.render({}, 1),
         QColor(211, 61, 46),
         {84, 40},
         false},
    };
    for (const Case &c : cases) {
        const QImage &image = c.marker.image;
        // The pin hangs centred above its anchor, its tip's point touching it.
        const QPointF anchor = c.marker.anchor;
        // One pixel of slack allows for odd widths, whose centre falls on half a pixel.
        EXPECT_NEAR(anchor.x(), image.width() / 2.0, 1) << c.name;
        EXPECT_NEAR(anchor.y(), image.height(), 1) << c.name;
        EXPECT_LE(image.height(), c.box.height()) << c.name;
        const int cx = int(anchor.x());
        // The anchor may lie level with the image's bottom edge, where there is no pixel to read,
        // so the sample is taken two pixels higher, inside the tip.
        const QColor tip = image.pixelColor(cx, int(anchor.y()) - 2);
        // The mask drops alpha, because the narrow tip may be partly transparent. Its opacity is
        // checked separately below.
        EXPECT_EQ(tip.rgb() & 0xFFFFFF, c.colour.rgb() & 0xFFFFFF) << c.name;
        EXPECT_GT(tip.alpha(), 100) << c.name;
        // Beside the tip, up to the label box: shadow under its bottom edge or nothing.
        const int column = cx - 12;
        int boxBottom = int(anchor.y()) - 1;
        // Climbs from the bottom until the first fully opaque pixel. A translucent shadow is
        // passed over, so the loop stops on the label box itself; reaching 0 means that no box was
        // found in this column.
        while (boxBottom > 0 && image.pixelColor(column, boxBottom).alpha() < 255)
            --boxBottom;
        ASSERT_GT(boxBottom, 0) << c.name;
        EXPECT_EQ(image.pixelColor(column, boxBottom).rgb(), c.colour.rgb()) << c.name;
        // Two pixels below the box edge, some alpha means a shadow and none means bare background.
        EXPECT_EQ(image.pixelColor(column, boxBottom + 2).alpha() > 0, c.shadow) << c.name;
    }
}

// Opens a dialog on the given mission and waits for its map. The order of the members matters: the
// server and the cache are built first because the dialog's options need their addresses, and they
// are destroyed after the dialog that uses them.
struct DialogFixture {
    explicit DialogFixture(MissionDetailsData data)
        : dialog(std::make_unique<MissionDetailsDialog>(
              MissionDetailsInput{std::nullopt, "m.kmz", "now", "/m.kmz", std::move(data)}, nullptr,
              std::nullopt, test::testDialogOptions(server.urlTemplate(), cache.path())))
    {
        dialog->show();
        // The outcome is kept in a field because a fatal assertion cannot be used in a
        // constructor. Each test asserts it before going on.
        settled = test::waitUntilSettled(*dialog);
    }
    test::LocalTileServer server;
    QTemporaryDir cache;
    std::unique_ptr<MissionDetailsDialog> dialog;
    bool settled = false;
};

TEST(MissionDetailsMap, PinsSitOnTheirWaypointsAfterFraming)
{
    DialogFixture f(test::zurichLoop());
    ASSERT_TRUE(f.settled);
    MapView *map = f.dialog->map();
    const QImage shot = map->grab().toImage();
    // Every waypoint has its pin's tip or, where labels would overlap, its dot on the point
    // (both in the pin's green, give or take antialiasing).
    const auto nearPinGreen = [](QColor c) {
        // Adds up the differences of the three channels, so (30, 113, 37) gives 4 + 3 + 2 = 9 and
        // passes, while a clearly different colour exceeds 12.
        return std::abs(c.red() - 26) + std::abs(c.green() - 110) + std::abs(c.blue() - 35) < 12;
    };
    for (const auto &w : test::zurichLoop().waypoints) {
        const QPointF at = map->toScreen({w.latitude, w.longitude});
        // Two pixels above the point lies within both the tip of a pin and a dot, so one sample
        // serves either form.
        EXPECT_TRUE(nearPinGreen(shot.pixelColor(at.toPoint() - QPoint(0, 2))));
    }
    // The whole mission is within the view, with the margin.
    for (const auto &w : test::zurichLoop().waypoints) {
        const QPointF p = map->toScreen({w.latitude, w.longitude});
        // Leaves 9.5 pixels free on every side, which is why the width and the height lose 19.
        EXPECT_TRUE(QRectF(9.5, 9.5, map->width() - 19, map->height() - 19).contains(p));
    }
    EXPECT_GT(map->camera().zoom, 14);
    // A fractional zoom shows that the fit is not rounded to a whole tile level.
    EXPECT_NE(map->camera().zoom, std::floor(map->camera().zoom));
}

TEST(MissionDetailsMap, FramingLeavesRoomForThePinsOfTheOutermostPoints)
{
    const MapMarker wp = WpPin{12, 1234.5}.render({}, 1);
    const MapMarker poi = PoiPin{QStringLiteral("A rather long point name")}.render({}, 1);
    const QMarginsF reach = markerReach({wp, poi});
    // Pins hang above their points, centred: room above and to both sides, hardly below.
    EXPECT_NEAR(reach.top(), std::max(wp.anchor.y(), poi.anchor.y()), 1e-9);
    EXPECT_GT(reach.top(), 40);
    EXPECT_NEAR(reach.left(), reach.right(), 1.5);
    // A centred pin reaches half its width to each side, so the long name sets the horizontal
    // margins.
    EXPECT_GE(reach.left(), poi.image.deviceIndependentSize().width() / 2 - 1);
    EXPECT_LT(reach.bottom(), 3);
    EXPECT_TRUE(markerReach({}).isNull());

    // Waypoints at the four corners of the frame: every pin lies whole inside the map.
    DialogFixture f(test::missionThrough(
        {{47.37, 8.53}, {47.38, 8.53}, {47.38, 8.56}, {47.37, 8.56}, {47.375, 8.545}}));
    ASSERT_TRUE(f.settled);
    MapView *map = f.dialog->map();
    const QRectF inside = QRectF(map->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    // The south-west and north-east corners together hold the extremes of both axes, so these two
    // points cover all four edges.
    for (const auto &w : test::missionThrough({{47.37, 8.53}, {47.38, 8.56}}).waypoints) {
        const QPointF at = map->toScreen({w.latitude, w.longitude});
        // Moving the point back by the anchor gives the pin's top left corner. The size comes from
        // the pin rendered above, not from the map's own pins.
        const QRectF pin(at - wp.anchor, wp.image.deviceIndependentSize());
        EXPECT_TRUE(inside.contains(pin)) << pin.x() << "," << pin.y();
    }
}

TEST(MissionDetailsMap, CrowdedLabelsGiveWayToDotsAndComeBackWhenZoomedIn)
{
    // Sixty waypoints on a 60 m circle: at the fitted zoom their labels would pile up.
    std::vector<std::pair<double, double>> circle;
    for (int i = 0; i < 60; ++i) {
        const double angle = i * 2 * std::numbers::pi / 60;
        // The longitude radius is larger because a degree of longitude shrinks with latitude:
        // 0.0005 degrees north is about 56 m, and 0.0008 degrees east at this latitude is about 60
        // m.
        circle.push_back({47.3769 + 0.0005 * std::sin(angle), 8.5417 + 0.0008 * std::cos(angle)});
    }
    MissionDetailsData data = test::missionThrough(circle);
    data.pois.push_back({});
    data.pois.back().latitude = 47.3769;
    data.pois.back().longitude = 8.5417;
    DialogFixture f(std::move(data));
    ASSERT_TRUE(f.settled);
    MapView *map = f.dialog->map();

    const auto shownCount = [](const std::vector<bool> &shown) {
        return std::count(shown.begin(), shown.end(), true);
    };
    const std::vector<bool> fitted = map->markerLabelsShown();
    // Sixty waypoints come first and the point of interest last, so front and back below name one
    // of each kind. The size is asserted first because both calls need a non-empty vector.
    ASSERT_EQ(fitted.size(), 61u);
    EXPECT_TRUE(fitted.front()) << "the first waypoint keeps its label";
    EXPECT_TRUE(fitted.back()) << "the point of interest keeps its label";
    EXPECT_LT(shownCount(fitted), 30);

    for (int i = 0; i < 8; ++i)
        QTest::keyClick(map, Qt::Key_Plus);
    EXPECT_GT(shownCount(map->markerLabelsShown()), shownCount(fitted));
}

TEST(MissionDetailsMap, PanAndZoomOutStayWithinTheLimitsAfterFraming)
{
    DialogFixture f(test::zurichLoop());
    ASSERT_TRUE(f.settled);
    MapView *map = f.dialog->map();
    const auto limits = f.dialog->state()->allowedCenterBounds();
    const auto minZoom = f.dialog->state()->minZoomAfterFit();
    ASSERT_TRUE(limits && minZoom);
    const double fittedZoom = map->camera().zoom;
    // One zoom level doubles the scale, so going log2(1.2), about 0.26, below the fit shows 1.2
    // times the framed span.
    EXPECT_NEAR(*minZoom, fittedZoom - std::log2(1.2), 1e-9);

    // Drag far to the east and down: the centre ends on the edge of the allowed box.
    const QPoint start(map->width() / 2, map->height() / 2);
    // The map follows the pointer, so dragging left and up moves the centre east and south.
    QTest::mousePress(map, Qt::LeftButton, {}, start);
    // Twenty steps of (40, 30) end at (800, 600) from the start, exactly where the button is
    // released, so the release adds no movement.
    for (int i = 1; i <= 20; ++i)
        QTest::mouseMove(map, start - QPoint(i * 40, i * 30));
    QTest::mouseRelease(map, Qt::LeftButton, {}, start - QPoint(800, 600));
    QTest::qWait(50);
    EXPECT_NEAR(map->camera().center.longitude, limits->east, 1e-9);
    EXPECT_NEAR(map->camera().center.latitude, limits->south, 1e-9);

    // Zooming out with the wheel stops at the framed zoom minus log2(1.2).
    for (int i = 0; i < 10; ++i) {
        // An angle delta of -120 is one notch of an ordinary wheel turned back. Ten notches go
        // well past the 0.26 levels that are allowed.
        QWheelEvent wheel(QPointF(100, 100), map->mapToGlobal(QPointF(100, 100)), {}, {0, -120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map, &wheel);
        QTest::qWait(20);
    }
    EXPECT_NEAR(map->camera().zoom, *minZoom, 1e-9);
    // Zooming in is free up to 20.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(map, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(map->camera().zoom, 20);
}

TEST(MissionDetailsMap, BadMissionsOpenAndFrameSensibly)
{
    struct Case {
        const char *name;
        MissionDetailsData data;
        double maxSpanDegrees; // of the visible latitudes after framing
    };
    MissionDetailsData manyPois = test::zurichLoop();
    // Lays the points out in 50 columns of 60, about 0.012 by 0.015 degrees. For example, i = 61
    // gives 47.3702, 8.5303 and the label "POI 62".
    for (int i = 0; i < 3000; ++i) {
        MissionPoiPoint poi;
        poi.latitude = 47.37 + (i % 60) * 0.0002;
        poi.longitude = 8.53 + (i / 60) * 0.0003;
        poi.label = QStringLiteral("POI %1").arg(i + 1);
        manyPois.pois.push_back(poi);
    }
    // Each limit is tight enough to expose a wrong frame. A single point has no extent, so the
    // zoom needs a bound of its own. The antimeridian points are 0.003 degrees apart across the
    // line, but almost 360 if their longitudes are simply subtracted. The outliers near the poles
    // must not stretch the frame beyond the cluster, which spans 0.004 degrees of latitude.
    const Case cases[] = {
        {"one waypoint", test::missionThrough({{47.5, 8.5}}), 0.02},
        {"all at one point",
         test::missionThrough({{47.5, 8.5}, {47.5, 8.5}, {47.5, 8.5}, {47.5, 8.5}}), 0.02},
        {"at null island", test::missionThrough({{0, 0}}), 0.02},
        {"near the north pole", test::missionThrough({{89.99, 10}, {89.995, 40}}), 60},
        {"near the south pole", test::missionThrough({{-89.99, 10}, {-89.995, -170}}), 60},
        {"across the antimeridian",
         test::missionThrough({{-16.8, 179.999}, {-16.801, -179.999}, {-16.802, -179.998}}), 0.05},
        {"absurd outliers",
         test::missionThrough({{47.37, 8.54},
                               {47.371, 8.541},
                               {47.372, 8.542},
                               {47.373, 8.541},
                               {47.374, 8.543},
                               {-89.9, -179.9},
                               {89.9, 179.9}}),
         0.05},
        {"thousands of pois", manyPois, 0.1},
    };
    for (const Case &c : cases) {
        DialogFixture f(c.data);
        ASSERT_TRUE(f.settled) << c.name;
        const geo::LatLngBounds visible = f.dialog->map()->visibleBounds();
        EXPECT_LT(visible.latitudeSpan(), c.maxSpanDegrees) << c.name;
        // Also rejects an empty or inverted view, which would pass the upper limit.
        EXPECT_GT(visible.latitudeSpan(), 0) << c.name;
        // The first waypoint is on screen.
        const auto &w = c.data.waypoints.front();
        const QPointF p = f.dialog->map()->toScreen({w.latitude, w.longitude});
        EXPECT_TRUE(QRectF(f.dialog->map()->rect()).contains(p)) << c.name;
    }
}

TEST(MissionDetailsDialogHeader, ShowsTheCountsAndRetranslates)
{
    MissionDetailsData data = test::zurichLoop();
    data.pois.push_back({});
    // The server and the cache are declared before the dialog so that they outlive it.
    test::LocalTileServer server;
    QTemporaryDir cache;
    MissionDetailsDialog dialog({std::nullopt, "m.kmz", "14/12/2026 10:00:00", "/x/m.kmz", data},
                                nullptr, std::nullopt,
                                test::testDialogOptions(server.urlTemplate(), cache.path()));
    dialog.show();
    QStringList texts;
    // Searches all descendants, so the test does not depend on where a label sits in the layout.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Waypoints: 5"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("POI: 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Modified at: 14/12/2026 10:00:00")));
    QEvent change(QEvent::LanguageChange);
    // The event is delivered before sendEvent returns, so the size can be checked straight away.
    QApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(dialog.size(), QSize(1220, 860));
}

} // namespace
