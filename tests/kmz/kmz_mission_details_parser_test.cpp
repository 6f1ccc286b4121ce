#include "core/kmz/kmz_mission_details_parser.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

std::optional<MissionDetailsData> parseFolder(const QByteArray &folderBody)
{
    return KmzMissionDetailsParser::parse(makeKmz(wpmlDocument(folderBody)));
}

QByteArray indexed(const QByteArray &coordinates, const QByteArray &index,
                   const QByteArray &extra = {})
{
    return placemark(coordinates, "<wpml:index>" + index + "</wpml:index>" + extra);
}

struct WaypointExpectation {
    qint64 index;
    double latitude;
    double longitude;
    std::optional<double> altitude;
};

struct DetailsCase {
    const char *name;
    QByteArray folderBody;
    std::vector<WaypointExpectation> waypoints;
};
void PrintTo(const DetailsCase &c, std::ostream *os)
{
    *os << c.name;
}

class DetailsWaypointTest : public ::testing::TestWithParam<DetailsCase> {};

TEST_P(DetailsWaypointTest, OnePointPerPlacemarkSortedByIndex)
{
    const DetailsCase &c = GetParam();
    const std::optional<MissionDetailsData> data = parseFolder(c.folderBody);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->waypoints.size(), static_cast<qsizetype>(c.waypoints.size()));
    for (std::size_t i = 0; i < c.waypoints.size(); ++i) {
        const MissionWaypointPoint &got = data->waypoints[static_cast<qsizetype>(i)];
        EXPECT_EQ(got.index, c.waypoints[i].index) << i;
        EXPECT_EQ(got.latitude, c.waypoints[i].latitude) << i;
        EXPECT_EQ(got.longitude, c.waypoints[i].longitude) << i;
        EXPECT_EQ(got.altitude, c.waypoints[i].altitude) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placemarks, DetailsWaypointTest,
    ::testing::Values(
        DetailsCase{"heightElementWinsOverTuple",
                    placemark("8.5,47.3,120", "<wpml:ExecuteHeight>100</wpml:ExecuteHeight>"),
                    {{1, 47.3, 8.5, 100.0}}},
        DetailsCase{"firstNumericHeight",
                    placemark("8.5,47.3", "<wpml:height>abc</wpml:height>"
                                          "<wpml:ellipsoidHeight>50</wpml:ellipsoidHeight>"),
                    {{1, 47.3, 8.5, 50.0}}},
        DetailsCase{"tupleAltitude", placemark("8.5,47.3,120"), {{1, 47.3, 8.5, 120.0}}},
        DetailsCase{"noAltitude", placemark("8.5,47.3"), {{1, 47.3, 8.5, std::nullopt}}},
        DetailsCase{"otherHeightNamesIgnored",
                    placemark("8.5,47.3", "<wpml:focusRegionHeight>9</wpml:focusRegionHeight>"),
                    {{1, 47.3, 8.5, std::nullopt}}},
        DetailsCase{"indexesFilledIn",
                    indexed("1,1", "0") + placemark("2,2") + indexed("3,3", "5") + placemark("4,4"),
                    {{0, 1, 1, {}}, {1, 2, 2, {}}, {5, 3, 3, {}}, {6, 4, 4, {}}}},
        DetailsCase{"noIndexesCountFromOne",
                    placemark("1,1") + placemark("2,2") + placemark("3,3"),
                    {{1, 1, 1, {}}, {2, 2, 2, {}}, {3, 3, 3, {}}}},
        DetailsCase{"sortedByIndex",
                    indexed("2,2", "2") + indexed("0,0", "0") + indexed("1,1", "1"),
                    {{0, 0, 0, {}}, {1, 1, 1, {}}, {2, 2, 2, {}}}},
        DetailsCase{"lowerIndexDoesNotRewind",
                    indexed("1,1", "5") + indexed("2,2", "2") + placemark("3,3"),
                    {{2, 2, 2, {}}, {5, 1, 1, {}}, {6, 3, 3, {}}}},
        DetailsCase{"indexNameVariants",
                    placemark("1,1", "<wpml:waypointIndex>7</wpml:waypointIndex>") +
                        placemark("2,2", "<myWaypointIndexX>x</myWaypointIndexX><Index>9</Index>"),
                    {{7, 1, 1, {}}, {9, 2, 2, {}}}},
        DetailsCase{"longitudeOutOfRange", placemark("190,47.3"), {}},
        DetailsCase{"firstTupleOnly", placemark("x 8.5,47.3"), {}},
        DetailsCase{"laterCoordinatesElementTried",
                    "<Placemark><coordinates>190,47.3</coordinates><coordinates>8.5,47.3 9,9"
                    "</coordinates></Placemark>",
                    {{1, 47.3, 8.5, {}}}},
        DetailsCase{"placemarkWithoutPointKeepsCounter",
                    placemark("1,1") + "<Placemark><name>x</name></Placemark>" + placemark("2,2"),
                    {{1, 1, 1, {}}, {2, 2, 2, {}}}}),
    CaseName());

struct PoiLabelCase {
    const char *name;
    QByteArray folderBody;
    std::vector<std::pair<QString, double>> labelAndLatitude;
};
void PrintTo(const PoiLabelCase &c, std::ostream *os)
{
    *os << c.name;
}

class DetailsPoiTest : public ::testing::TestWithParam<PoiLabelCase> {};

TEST_P(DetailsPoiTest, LabelsByIndexOrOrder)
{
    const PoiLabelCase &c = GetParam();
    const std::optional<MissionDetailsData> data = parseFolder(c.folderBody);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->pois.size(), static_cast<qsizetype>(c.labelAndLatitude.size()));
    for (std::size_t i = 0; i < c.labelAndLatitude.size(); ++i) {
        EXPECT_EQ(data->pois[static_cast<qsizetype>(i)].label, c.labelAndLatitude[i].first);
        EXPECT_EQ(data->pois[static_cast<qsizetype>(i)].latitude, c.labelAndLatitude[i].second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pois, DetailsPoiTest,
    ::testing::Values(
        PoiLabelCase{"sharedIndexOnce",
                     placemark("1,1", towardPoi("47.1,8.1", "0")) +
                         placemark("2,2", towardPoi("47.1,8.1", "0")) +
                         placemark("3,3", towardPoi("47.1,8.1", "0")),
                     {{QStringLiteral("POI 1"), 47.1}}},
        PoiLabelCase{"numberedWithoutIndex",
                     placemark("1,1", towardPoi("47.1,8.1")) +
                         placemark("2,2", towardPoi("47.2,8.2")),
                     {{QStringLiteral("POI 1"), 47.1}, {QStringLiteral("POI 2"), 47.2}}},
        PoiLabelCase{"labelFromIndex",
                     placemark("1,1", towardPoi("47.1,8.1", "4")),
                     {{QStringLiteral("POI 5"), 47.1}}},
        PoiLabelCase{"firstCoordinatesKept",
                     placemark("1,1", towardPoi("47.1,8.1", "1")) +
                         placemark("2,2", towardPoi("47.9,8.9", "1")),
                     {{QStringLiteral("POI 2"), 47.1}}},
        PoiLabelCase{"indexDoesNotAdvanceNumbering",
                     placemark("1,1", towardPoi("47.1,8.1", "7")) +
                         placemark("2,2", towardPoi("47.2,8.2")),
                     {{QStringLiteral("POI 8"), 47.1}, {QStringLiteral("POI 1"), 47.2}}},
        PoiLabelCase{"skippedPlacemarkGivesNoPoi",
                     placemark("190,1", towardPoi("47.1,8.1")) + placemark("2,2", towardPoi("0,0")),
                     {}},
        PoiLabelCase{"largestIndexWrapsInsteadOfOverflowing",
                     placemark("1,1", towardPoi("47.1,8.1", "9223372036854775807")),
                     {{QStringLiteral("POI -9223372036854775808"), 47.1}}}),
    CaseName());

TEST(DetailsParserTest, UnreadableInputGivesNothing)
{
    const QList<QByteArray> inputs = {
        QByteArray(),
        QByteArray("not a zip"),
        makeZip({{QStringLiteral("wpmz/template.kml"), wpmlDocument(placemark("1,1"))}}),
        makeKmz("<kml><Folder></kml>"),
        makeKmz(""),
    };
    for (const QByteArray &input : inputs)
        EXPECT_FALSE(KmzMissionDetailsParser::parse(input)) << input.left(40).toStdString();
}

TEST(DetailsParserTest, PlacemarksWithoutCoordinatesGiveEmptyData)
{
    const std::optional<MissionDetailsData> data = parseFolder(placemark("x,y"));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->waypoints.isEmpty());
}

TEST(DetailsParserTest, ByteOrderMarkIsSkipped)
{
    const std::optional<MissionDetailsData> data = KmzMissionDetailsParser::parse(
        makeKmz("\xEF\xBB\xBF" + wpmlDocument(placemark("8.5,47.3"))));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->waypoints.size(), 1);
}

TEST(DetailsParserTest, ParsesTextDirectly)
{
    EXPECT_FALSE(KmzMissionDetailsParser::parseWpmlXml(QStringLiteral("  \n ")));
    EXPECT_FALSE(KmzMissionDetailsParser::parseWpmlXml(QStringLiteral("<kml>")));
    const std::optional<MissionDetailsData> data = KmzMissionDetailsParser::parseWpmlXml(
        QString::fromUtf8(wpmlDocument(placemark("8.5,47.3"))));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->waypoints.size(), 1);
    EXPECT_EQ(data->waypoints.front().longitude, 8.5);
}

} // namespace
