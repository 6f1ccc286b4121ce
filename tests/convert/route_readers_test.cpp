// The readers of other planners' route files, one table per format.

#include "core/convert/route_readers.h"
#include "kmz_fixtures.h"
#include "route_fixtures.h"
#include "route_note_keys.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using namespace velto::convert;
using namespace velto::test;

namespace {

struct Expected {
    double latitude;
    double longitude;
    std::optional<double> height;
    HeightReference reference = HeightReference::None;
};

struct ReaderCase {
    const char *name;
    std::function<std::optional<ImportedRoute>(const QByteArray &)> read;
    QByteArray input;
    std::vector<Expected> points;
    QStringList noteKeys;
};

void expectRoute(const ReaderCase &c)
{
    SCOPED_TRACE(c.name);
    const std::optional<ImportedRoute> route = c.read(c.input);
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(route->points[i].latitude, c.points[i].latitude) << i;
        EXPECT_DOUBLE_EQ(route->points[i].longitude, c.points[i].longitude) << i;
        EXPECT_EQ(route->points[i].height, c.points[i].height) << i;
        EXPECT_EQ(route->points[i].reference, c.points[i].reference) << i;
    }
    EXPECT_EQ(keysOf(route->notes), c.noteKeys);
}

QByteArray kml(const QByteArray &body)
{
    return "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>" + body + "</Document></kml>";
}

constexpr auto kSea = HeightReference::SeaLevel;
constexpr auto kTakeOff = HeightReference::TakeOff;

TEST(KmlRouteReader, ReadsPathsPointsAndAltitudeModes)
{
    const std::vector<ReaderCase> cases = {
        {"google earth path",
         readKmlRoute,
         googleEarthPathKml(),
         {{47.3701234, 8.5401234, {}}, {47.3712345, 8.5412345, {}}, {47.3703456, 8.5423456, {}}},
         {}},
        {"absolute line and relative point, joined",
         readKmlRoute,
         kml("<Placemark><LineString><altitudeMode>absolute</altitudeMode>"
             "<coordinates>8.1,47.1,500 8.2,47.2,510.5</coordinates></LineString></Placemark>"
             "<Placemark><Point><gx:altitudeMode>relativeToGround</gx:altitudeMode>"
             "<coordinates>8.3, 47.3, 40</coordinates></Point></Placemark>"),
         {{47.1, 8.1, 500, kSea}, {47.2, 8.2, 510.5, kSea}, {47.3, 8.3, 40, kTakeOff}},
         {"routeNotePartsJoined", "routeNoteGroundHeights"}},
        {"clamped to ground ignores altitude, bad tuples and polygons noted",
         readKmlRoute,
         kml("<Placemark><LineString><altitudeMode>clampToGround</altitudeMode>"
             "<coordinates>8.1,47.1,500 x,y 8.2,95</coordinates></LineString></Placemark>"
             "<Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>8,47 8.1,47 8,47"
             "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"),
         {{47.1, 8.1, {}}},
         {"routeNotePointsSkipped", "routeNoteShapesIgnored"}},
        {"kmz with doc.kml",
         readKmzRoute,
         makeZip({{"doc.kml", kml("<Placemark><Point><coordinates>8.5,47.5</coordinates>"
                                  "</Point></Placemark>")}}),
         {{47.5, 8.5, {}}},
         {}},
    };
    for (const ReaderCase &c : cases)
        expectRoute(c);
}

TEST(KmlRouteReader, RefusesWhatIsNoKmlRoute)
{
    EXPECT_FALSE(readKmlRoute("<gpx/>"));
    EXPECT_FALSE(readKmlRoute("<kml><Document>"));
    EXPECT_FALSE(readKmlRoute(""));
    EXPECT_FALSE(readKmzRoute(makeKmz(wpmlDocument(placemark("8.5,47.3")))));
    EXPECT_FALSE(readKmzRoute("not a zip"));
}

TEST(GpxRouteReader, ReadsRoutesTracksAndWaypoints)
{
    const std::vector<ReaderCase> cases = {
        {"route then track, waypoint left out",
         readGpxRoute,
         gpxRouteAndTrack(),
         {{46.0000001, 7.0000001, 1500, kSea},
          {46.001, 7.001, 1530.5, kSea},
          {46.002, 7.0005, 1490, kSea},
          {46.003, 7.002, {}},
          {46.004, 7.003, {}},
          {46.005, 7.001, {}}},
         {"routeNoteGpxWaypointsIgnored", "routeNotePartsJoined"}},
        {"waypoints only, GPX 1.0 without namespace",
         readGpxRoute,
         "<gpx version=\"1.0\"><wpt lat=\"1.5\" lon=\"2.5\"><ele>12</ele></wpt>"
         "<wpt lat=\"x\" lon=\"2\"/><wpt lat=\"1.6\" lon=\"2.6\"/></gpx>",
         {{1.5, 2.5, 12, kSea}, {1.6, 2.6, {}}},
         {"routeNotePointsSkipped"}},
    };
    for (const ReaderCase &c : cases)
        expectRoute(c);
    EXPECT_FALSE(readGpxRoute(googleEarthPathKml()));
}

TEST(LitchiCsvReader, ReadsTheDocumentedColumns)
{
    const std::optional<ImportedRoute> route = readLitchiCsvRoute(litchiExport());
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->points.size(), 3u);
    using Kind = RouteAction::Kind;
    const RoutePoint &first = route->points[0];
    EXPECT_EQ(first.height, 30);
    EXPECT_EQ(first.reference, kTakeOff);
    EXPECT_EQ(first.heading, -90);
    EXPECT_EQ(first.speed, std::nullopt); // 0: cruising speed
    EXPECT_EQ(first.poi, (RoutePoi{47.3775, 8.5425, 10}));
    EXPECT_EQ(first.actions,
              (std::vector<RouteAction>{
                  {Kind::GimbalPitch, -45}, {Kind::Hover, 2}, {Kind::TakePhoto, 0}}));
    const RoutePoint &second = route->points[1];
    EXPECT_DOUBLE_EQ(second.latitude, 47.377); // quoted
    EXPECT_EQ(second.height, 45.5);
    EXPECT_EQ(second.speed, 7.5);
    EXPECT_EQ(second.poi, std::nullopt);
    EXPECT_EQ(second.actions,
              (std::vector<RouteAction>{{Kind::RotateYaw, -160}, {Kind::StartRecord, 0}}));
    EXPECT_EQ(route->points[2].actions,
              (std::vector<RouteAction>{{Kind::StopRecord, 0}, {Kind::GimbalPitch, -90}}));
    EXPECT_EQ(keysOf(route->notes),
              (QStringList{"routeNoteGimbalAtWaypoint", "routeNoteCurvesIgnored",
                           "routeNoteRotationIgnored", "routeNoteActionIgnored",
                           "routeNotePhotoIntervalIgnored", "routeNoteGimbalFocusIgnored"}));
    EXPECT_EQ(route->notes[3].params,
              (QList<std::pair<QString, QString>>{{"points", "2"}})); // the unknown action 9
}

TEST(LitchiCsvReader, ToleratesMissingColumnsAndMalformedRows)
{
    const std::vector<ReaderCase> cases = {
        {"two columns, odd header case, LF",
         readLitchiCsvRoute,
         " Latitude ,LONGITUDE\n47.1,8.1\nabc,8\n91,8\n47.2,8.2\n\n",
         {{47.1, 8.1, {}}, {47.2, 8.2, {}}},
         {"routeNoteRowsSkipped"}},
        {"decimal commas are no numbers; CR line ends; feet",
         readLitchiCsvRoute,
         "latitude,longitude,altitude(ft),altitudemode\r\"47,5\",8.5,100,0\r47.5,8.5,100,1\r",
         {{47.5, 8.5, 30.48, kTakeOff}},
         {"routeNoteFeetConverted", "routeNoteGroundHeights", "routeNoteRowsSkipped"}},
        {"short row",
         readLitchiCsvRoute,
         "latitude,longitude,altitude(m)\n47.5,8.5\n",
         {{47.5, 8.5, {}}},
         {}},
    };
    for (const ReaderCase &c : cases)
        expectRoute(c);
    EXPECT_FALSE(readLitchiCsvRoute("lat,lon\n47,8\n"));
    EXPECT_FALSE(readLitchiCsvRoute(""));
}

} // namespace
