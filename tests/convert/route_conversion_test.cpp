// Route files of other planners become DJI missions that our own readers read back.

#include "core/convert/route_conversion.h"
#include "core/convert/route_notes.h"
#include "core/convert/wpml_mission_writer.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "kmz_fixtures.h"
#include "l10n/app_localizations.h"
#include "route_fixtures.h"
#include "route_note_keys.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>

using namespace velto;
using namespace velto::convert;
using namespace velto::test;

namespace {

ConvertedRoute converted(const QString &name, const QByteArray &bytes,
                         const ConversionOptions &options = {})
{
    ConversionOutcome outcome = convertRoute(name, bytes, options);
    if (!outcome.route) {
        ADD_FAILURE() << routeNoteEnglish(*outcome.failure).toStdString();
        return {};
    }
    return std::move(*outcome.route);
}

// What our readers see in the written file is what the converter says it wrote.
void expectReadsBack(const ConvertedRoute &route)
{
    EXPECT_EQ(KmzWaypointParser::countWaypoints(route.kmz),
              static_cast<int>(route.waypoints.size()));
    const std::optional<MissionDetailsData> details = KmzMissionDetailsParser::parse(route.kmz);
    ASSERT_TRUE(details.has_value());
    ASSERT_EQ(details->waypoints.size(), static_cast<qsizetype>(route.waypoints.size()));
    for (std::size_t i = 0; i < route.waypoints.size(); ++i) {
        const MissionWaypointPoint &read = details->waypoints[static_cast<qsizetype>(i)];
        EXPECT_EQ(read.index, static_cast<qint64>(i));
        EXPECT_NEAR(read.latitude, route.waypoints[i].latitude, 1e-7) << i;
        EXPECT_NEAR(read.longitude, route.waypoints[i].longitude, 1e-7) << i;
        EXPECT_EQ(read.altitude, route.waypoints[i].height) << i;
    }
    const std::optional<QByteArray> png =
        KmzWaypointParser::generatePreviewPng(route.kmz, std::nullopt);
    ASSERT_TRUE(png.has_value());
    EXPECT_TRUE(png->startsWith("\x89PNG"));
}

TEST(RouteConversion, EveryFormatReadsBackThroughOurReaders)
{
    const struct {
        const char *name;
        QByteArray bytes;
        std::size_t waypoints;
    } cases[] = {
        {"path.kml", googleEarthPathKml(), 3},
        {"path.kmz", makeZip({{"doc.kml", googleEarthPathKml()}}), 3},
        {"walk.gpx", gpxRouteAndTrack(), 6},
        {"mission.csv", litchiExport(), 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ConvertedRoute route = converted(c.name, c.bytes);
        EXPECT_EQ(route.waypoints.size(), c.waypoints);
        expectReadsBack(route);
    }
}

TEST(RouteConversion, LitchiKeepsPoiSpeedHeadingAndActions)
{
    const ConvertedRoute route = converted("mission.csv", litchiExport());
    const std::optional<MissionDetailsData> details = KmzMissionDetailsParser::parse(route.kmz);
    ASSERT_TRUE(details.has_value());
    ASSERT_EQ(details->pois.size(), 1);
    EXPECT_DOUBLE_EQ(details->pois[0].latitude, 47.3775);
    EXPECT_DOUBLE_EQ(details->pois[0].longitude, 8.5425);
    EXPECT_EQ(details->pois[0].altitude, 10);
    EXPECT_EQ(route.waypoints[1].speed, 7.5);
    EXPECT_EQ(route.waypoints[2].speed, 15); // 20 m/s is more than the aircraft flies
    EXPECT_TRUE(keysOf(route.notes).contains("routeNoteSpeedClamped"));
    // The written waylines carry what DJI Fly executes.
    const QByteArray waylines = convert::detail::waylinesWpml(route.waypoints, {});
    for (const char *expected :
         {"<wpml:waypointHeadingMode>towardPOI</wpml:waypointHeadingMode>",
          "<wpml:waypointPoiPoint>47.3775,8.5425,10</wpml:waypointPoiPoint>",
          "<wpml:waypointHeadingAngle>90</wpml:waypointHeadingAngle>",
          "<wpml:actionActuatorFunc>hover</wpml:actionActuatorFunc>",
          "<wpml:hoverTime>2</wpml:hoverTime>",
          "<wpml:actionActuatorFunc>takePhoto</wpml:actionActuatorFunc>",
          "<wpml:aircraftHeading>-160</wpml:aircraftHeading>",
          "<wpml:actionActuatorFunc>startRecord</wpml:actionActuatorFunc>",
          "<wpml:actionActuatorFunc>stopRecord</wpml:actionActuatorFunc>",
          "<wpml:gimbalPitchRotateAngle>-90</wpml:gimbalPitchRotateAngle>",
          "<wpml:executeHeightMode>relativeToStartPoint</wpml:executeHeightMode>"}) {
        EXPECT_TRUE(waylines.contains(expected)) << expected;
    }
}

TEST(RouteConversion, HeightsAboveSeaLevelBecomeRelativeAndSayHow)
{
    const QByteArray route = "<gpx><rte><rtept lat=\"46\" lon=\"7\"><ele>1500</ele></rtept>"
                             "<rtept lat=\"46.001\" lon=\"7\"><ele>1540.5</ele></rtept>"
                             "<rtept lat=\"46.002\" lon=\"7\"/></rte></gpx>";
    const struct {
        std::optional<double> takeOff;
        std::vector<double> heights;
        const char *key;
        const char *altitude;
    } cases[] = {
        {{}, {0, 40.5, 60}, "routeNoteHeightsFromFirstPoint", "1500"},
        {1400.25, {99.75, 140.25, 60}, "routeNoteHeightsFromTakeOff", "1400.25"},
    };
    for (const auto &c : cases) {
        ConversionOptions options;
        options.takeOffAltitude = c.takeOff;
        const ConvertedRoute converted = convertRoute("r.gpx", route, options).route.value();
        std::vector<double> heights;
        for (const RoutePoint &point : converted.waypoints)
            heights.push_back(*point.height);
        EXPECT_EQ(heights, c.heights);
        ASSERT_FALSE(converted.notes.empty());
        EXPECT_EQ(converted.notes[0], (RouteNote{c.key, {{"altitude", c.altitude}}}));
        EXPECT_TRUE(keysOf(converted.notes).contains("routeNoteMissingHeights"));
    }
}

TEST(RouteConversion, DefaultsApplyWhereTheSourceIsSilent)
{
    ConversionOptions options;
    options.defaultHeight = 80;
    options.speed = 7;
    const ConvertedRoute route = converted("path.kml", googleEarthPathKml(), options);
    for (const RoutePoint &point : route.waypoints)
        EXPECT_EQ(point.height, 80);
    EXPECT_EQ(route.notes, (std::vector<RouteNote>{{"routeNoteNoHeights", {{"height", "80"}}}}));
    const QByteArray waylines = convert::detail::waylinesWpml(route.waypoints, {7, 0});
    EXPECT_EQ(waylines.count("<wpml:waypointSpeed>7</wpml:waypointSpeed>"), 3);
}

TEST(RouteConversion, ThinningStaysWithinBounds)
{
    const struct {
        std::size_t max;
        double tolerance;
    } cases[] = {{99, 1}, {10, 1}, {2, 0}, {500, 0.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.max);
        ConversionOptions options;
        options.maxWaypoints = c.max;
        options.toleranceMetres = c.tolerance;
        const ConvertedRoute route = converted("dense.gpx", denseGpxTrack(3000), options);
        EXPECT_LE(route.waypoints.size(), c.max);
        EXPECT_GE(route.waypoints.size(), 2u);
        EXPECT_DOUBLE_EQ(route.waypoints.front().latitude, 47);
        EXPECT_DOUBLE_EQ(route.waypoints.back().longitude, 8.029990); // the last point
        EXPECT_TRUE(keysOf(route.notes).contains("routeNoteThinned"));
        expectReadsBack(route);
    }
}

TEST(RouteConversion, ThinningDropsStraightRunsButKeepsWaypointsWithActions)
{
    QByteArray csv = "latitude,longitude,actiontype1\n";
    for (int i = 0; i < 50; ++i)
        csv += "47." + QByteArray::number(1000 + i) + ",8.5," + (i == 20 ? "1" : "-1") + "\n";
    const ConvertedRoute route = converted("line.csv", csv);
    ASSERT_EQ(route.waypoints.size(), 3u); // both ends and the photo in between
    EXPECT_DOUBLE_EQ(route.waypoints[1].latitude, 47.102);
    EXPECT_EQ(route.notes.back().key, "routeNoteThinned");

    ConversionOptions tight;
    tight.maxWaypoints = 2;
    const ConvertedRoute forced = converted("line.csv", csv, tight);
    EXPECT_EQ(forced.waypoints.size(), 2u);
    EXPECT_TRUE(keysOf(forced.notes).contains("routeNoteDetailsThinned"));
    EXPECT_TRUE(keysOf(forced.notes).contains("routeNoteToleranceRaised"));
}

TEST(RouteConversion, HeightsOutsideTheRangeAreClampedAndLowOnesNoted)
{
    const ConvertedRoute route =
        converted("h.csv", "latitude,longitude,altitude(m)\n47,8,600\n47.001,8,2\n47.002,8,40\n");
    EXPECT_EQ(route.waypoints[0].height, kMaxHeight);
    EXPECT_EQ(keysOf(route.notes), (QStringList{"routeNoteHeightClamped", "routeNoteLowHeights"}));
    EXPECT_EQ(routeNoteEnglish(route.notes[0]),
              "Heights outside -200 to 500 m were brought within that range at waypoints 1.");
}

TEST(RouteConversion, UnreadableInputFailsWithTheFileNamed)
{
    const struct {
        const char *name;
        QByteArray bytes;
        const char *key;
    } cases[] = {
        {"route.txt", "47,8", "routeErrorUnknownType"},
        {"route.gpx", "not xml", "routeErrorUnreadable"},
        {"route.csv", "a,b\n1,2\n", "routeErrorUnreadable"},
        {"route.kml", "<kml><Document/></kml>", "routeErrorNoPoints"},
        {"/some/where/m.kmz", makeKmz(wpmlDocument(placemark("8.5,47.3"))),
         "routeErrorAlreadyMission"},
    };
    for (const auto &c : cases) {
        const ConversionOutcome outcome = convertRoute(c.name, c.bytes, {});
        EXPECT_FALSE(outcome.route.has_value()) << c.name;
        ASSERT_TRUE(outcome.failure.has_value()) << c.name;
        EXPECT_EQ(outcome.failure->key, c.key);
        EXPECT_EQ(outcome.failure->params.value(0).second, QFileInfo(c.name).fileName());
    }
}

TEST(RouteConversion, EveryNoteHasItsTextInEveryLanguage)
{
    for (const QString &code : l10n::supportedLanguageCodes()) {
        const l10n::AppLocalizations texts(code);
        for (auto it = routeNoteEnglishTexts().begin(); it != routeNoteEnglishTexts().end(); ++it) {
            const QString text = texts.tr(it.key());
            EXPECT_NE(text, it.key()) << code.toStdString() << " " << it.key().toStdString();
            if (code == QLatin1String("en")) {
                EXPECT_EQ(text, it.value()) << it.key().toStdString();
            }
        }
    }
}

} // namespace
