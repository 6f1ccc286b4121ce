/*
 * Checks how missions are read from an archive, from finding the waylines entry down to parsing
 * single numbers. The upper tests hand whole archives to inspect and countWaypoints and look at
 * the flag and the count. The middle ones wrap placemarks in a document and compare the waypoints
 * or points of interest extracted from it. The rest covers the building blocks directly: the key
 * that merges duplicate points, the two number parsers and the refusal of extremely deep XML.
 */
#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "core/kmz/wpml_route.h"
#include "core/kmz/xml_support.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velto;
using namespace velto::test;

namespace {

// Has exactly one waypoint, so a successful read counts 1. The crcMismatch case searches for this
// coordinate text, so the two have to change together.
const QByteArray kOneWaypoint = wpmlDocument(placemark("8.5,47.3"));

struct InspectCase {
    const char *name;
    QByteArray bytes;
    bool hasWaylines;
    // Zero and absent mean different things: 0 is a document that was read but held no valid
    // tuple, nullopt one that could not be counted.
    std::optional<int> count;
};
void PrintTo(const InspectCase &c, std::ostream *os)
{
    *os << c.name;
}

class InspectTest : public ::testing::TestWithParam<InspectCase> {};

TEST_P(InspectTest, GivesFlagAndCount)
{
    const InspectCase &c = GetParam();
    const KmzInspection result = KmzWaypointParser::inspect(c.bytes);
    EXPECT_EQ(result.hasWaylinesWpml, c.hasWaylines);
    EXPECT_EQ(result.waypointCount, c.count);
    EXPECT_EQ(KmzWaypointParser::countWaypoints(c.bytes), c.hasWaylines ? c.count : std::nullopt);
}

QByteArray truncated(const QByteArray &bytes)
{
    // A zip ends with a record of at least 22 bytes that points to the directory. Cutting 10 bytes
    // breaks that record, so the archive cannot be opened.
    return bytes.left(bytes.size() - 10);
}

// An entry matches when its name ends in waylines.wpml in any mix of case, and the first match
// decides even if it holds no waypoints. If that entry is empty, too large or damaged, the flag
// stays true and the count is absent. If its text is not well-formed XML, the flag is false as
// well. The NUL case passes the length 9 explicitly, because the text would otherwise end before
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    Archives, InspectTest,
    ::testing::Values(
        InspectCase{"empty", QByteArray(), false, std::nullopt},
        InspectCase{"notZip", QByteArray("hello, not a zip at all"), false, std::nullopt},
        InspectCase{"truncatedZip", truncated(makeKmz(kOneWaypoint)), false, std::nullopt},
        InspectCase{"onlyTemplate", makeZip({{QStringLiteral("wpmz/template.kml"), kOneWaypoint}}),
                    false, std::nullopt},
        InspectCase{"mixedCaseFolderEntry",
                    makeZip({{QStringLiteral("Mission/WayLines.WPML"), kOneWaypoint}}), true, 1},
        InspectCase{"topLevelEntry", makeZip({{QStringLiteral("waylines.wpml"), kOneWaypoint}}),
                    true, 1},
        InspectCase{"prefixedName", makeZip({{QStringLiteral("old_waylines.wpml"), kOneWaypoint}}),
                    true, 1},
        InspectCase{"firstMatchingEntryWins",
                    makeZip({{QStringLiteral("a/waylines.wpml"), wpmlDocument("")},
                             {QStringLiteral("b/waylines.wpml"), kOneWaypoint}}),
                    true, 0},
        InspectCase{"storedEntry",
                    makeZip({{QStringLiteral("wpmz/waylines.wpml"), kOneWaypoint, true}}), true, 1},
        InspectCase{"emptyEntry", makeKmz(QByteArray("")), true, std::nullopt},
        InspectCase{"bomOnlyEntry", makeKmz(QByteArray("\xEF\xBB\xBF")), true, std::nullopt},
        InspectCase{"malformedXml", makeKmz("<kml><Placemark></kml>"), false, std::nullopt},
        InspectCase{"textBeforeRoot", makeKmz("junk" + kOneWaypoint), false, std::nullopt},
        InspectCase{"textAfterRoot", makeKmz(kOneWaypoint + "junk"), false, std::nullopt},
        InspectCase{"twoRoots", makeKmz(kOneWaypoint + "<kml/>"), false, std::nullopt},
        InspectCase{"nulByte", makeKmz(wpmlDocument(placemark(QByteArray("8.5,47.3\0", 9)))), false,
                    std::nullopt},
        // A byte-order mark is legal in front of XML: the mission must not vanish.
        InspectCase{"byteOrderMark", makeKmz("\xEF\xBB\xBF" + kOneWaypoint), true, 1},
        InspectCase{"noValidTuple", makeKmz(wpmlDocument(placemark("x,y"))), true, 0},
        InspectCase{"declaredBeyondCap",
                    withDeclaredSize(makeKmz(kOneWaypoint), 300u * 1024 * 1024), true,
                    std::nullopt},
        InspectCase{"inflatesBeyondDeclared", withDeclaredSize(makeKmz(kOneWaypoint), 10), true,
                    std::nullopt},
        InspectCase{
            "crcMismatch",
            [] {
                // Stored without compression, so that the coordinate text can be found in the
                // archive bytes.
                QByteArray zip = makeZip({{QStringLiteral("waylines.wpml"), kOneWaypoint, true}});
                // Turns 8.5 into 9.5, which is still a valid coordinate in valid XML. The CRC is
                // the one thing that gives the change away.
                zip[zip.indexOf("8.5,47.3")] = '9';
                return zip;
            }(),
            true, std::nullopt}),
    CaseName());

TEST(KmzArchiveTest, EntryLargerThanTheCapIsUnreadable)
{
    const QByteArray zip = makeZip({{QStringLiteral("waylines.wpml"), QByteArray(5000, 'a')}});
    const auto archive = detail::KmzArchive::open(zip);
    ASSERT_TRUE(archive);
    // The limit is inclusive: 5000 bytes fail at 4999 and pass at 5000. canReadEntry has to agree
    // with readEntry on both sides of it.
    EXPECT_FALSE(archive->readEntry(0, 4999));
    EXPECT_FALSE(archive->canReadEntry(0, 4999));
    ASSERT_TRUE(archive->readEntry(0, 5000));
    EXPECT_EQ(archive->readEntry(0, 5000)->size(), 5000);
    EXPECT_TRUE(archive->canReadEntry(0, 5000));
}

struct WaypointCase {
    const char *name;
    QByteArray folderBody;
    // Longitude comes first, as in the coordinates text; the expected points of interest further
    // down start with latitude.
    std::vector<std::pair<double, double>> lonLat;
};
void PrintTo(const WaypointCase &c, std::ostream *os)
{
    *os << c.name;
}

class WaypointExtractionTest : public ::testing::TestWithParam<WaypointCase> {};

TEST_P(WaypointExtractionTest, ReadsTuplesOfTheFirstNonEmptyCoordinates)
{
    const WaypointCase &c = GetParam();
    const std::vector<detail::Waypoint> waypoints =
        detail::parseWaypointsFromWpml(wpmlDocument(c.folderBody));
    // Stops on a wrong count, since the loop below indexes both lists by the same position.
    ASSERT_EQ(waypoints.size(), c.lonLat.size());
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        EXPECT_EQ(waypoints[i].longitude, c.lonLat[i].first) << i;
        EXPECT_EQ(waypoints[i].latitude, c.lonLat[i].second) << i;
    }
}

// Tuples are separated by whitespace, so a blank after the comma leaves two useless pieces. Bad
// pieces are skipped one by one, without a range check on the good ones. Within a placemark, the
// first coordinates element that is not blank decides, even if it yields nothing. A prefix is
// accepted on coordinates but not on Placemark, and case matters. A nested placemark adds its own
// tuple after that of the outer one, and is not counted twice.
INSTANTIATE_TEST_SUITE_P(
    Tuples, WaypointExtractionTest,
    ::testing::Values(
        WaypointCase{"altitudeIgnored", placemark("8.5,47.3,120"), {{8.5, 47.3}}},
        WaypointCase{
            "twoTuplesInOrder", placemark("8.5,47.3 8.6,47.4"), {{8.5, 47.3}, {8.6, 47.4}}},
        WaypointCase{
            "multiLine", placemark("\n   8.5,47.3\r\n\t 8.6,47.4  \n"), {{8.5, 47.3}, {8.6, 47.4}}},
        WaypointCase{"blankAfterComma", placemark("8.5, 47.3"), {}},
        WaypointCase{"badPiecesSkipped", placemark("abc,47.3 8.5 8.6,47.4"), {{8.6, 47.4}}},
        WaypointCase{"noRangeCheck", placemark("190,-95"), {{190, -95}}},
        WaypointCase{"placeholder", placemark("longitude,latitude"), {}},
        WaypointCase{"notNumbers", placemark("nan,1 inf,2 0x10,3 1e999,4 1,2"), {{1, 2}}},
        WaypointCase{"signsAndExponents", placemark("+8.5,-4.7e1 .5,5."), {{8.5, -47}, {0.5, 5}}},
        WaypointCase{"emptyFirstCoordinates",
                     "<Placemark><coordinates> </coordinates><x><coordinates>8.5,47.3"
                     "</coordinates></x></Placemark>",
                     {{8.5, 47.3}}},
        WaypointCase{"secondCoordinatesNeverRead",
                     "<Placemark><coordinates>x</coordinates><coordinates>8.5,47.3"
                     "</coordinates></Placemark>",
                     {}},
        WaypointCase{"prefixedPlacemarkIgnored",
                     "<kml:Placemark><coordinates>8.5,47.3</coordinates></kml:Placemark>",
                     {}},
        WaypointCase{"prefixedCoordinatesRead",
                     "<Placemark><kml:coordinates>8.5,47.3</kml:coordinates></Placemark>",
                     {{8.5, 47.3}}},
        WaypointCase{"upperCaseCoordinatesIgnored",
                     "<Placemark><Coordinates>8.5,47.3</Coordinates></Placemark>",
                     {}},
        WaypointCase{"cdataAndComments",
                     "<Placemark><coordinates><![CDATA[8.5,47.3]]> <!-- c --> 8.6,47.4"
                     "</coordinates></Placemark>",
                     {{8.5, 47.3}, {8.6, 47.4}}},
        WaypointCase{"nestedPlacemarks",
                     "<Placemark><coordinates>1,2</coordinates><Placemark><coordinates>3,4"
                     "</coordinates></Placemark></Placemark>",
                     {{1, 2}, {3, 4}}}),
    CaseName());

struct PoiCase {
    const char *name;
    QByteArray folderBody;
    // latitude, longitude, altitude
    std::vector<std::tuple<double, double, std::optional<double>>> pois;
};
void PrintTo(const PoiCase &c, std::ostream *os)
{
    *os << c.name;
}

class PoiExtractionTest : public ::testing::TestWithParam<PoiCase> {};

// The surviving point keeps its own unrounded values; rounding serves the comparison of keys and
// does not reach the result.
TEST_P(PoiExtractionTest, KeepsFirstPointPerKey)
{
    const PoiCase &c = GetParam();
    const std::vector<detail::Poi> pois = detail::parsePoisFromWpml(wpmlDocument(c.folderBody));
    ASSERT_EQ(pois.size(), c.pois.size());
    for (std::size_t i = 0; i < pois.size(); ++i) {
        EXPECT_EQ(pois[i].latitude, std::get<0>(c.pois[i])) << i;
        EXPECT_EQ(pois[i].longitude, std::get<1>(c.pois[i])) << i;
        EXPECT_EQ(pois[i].altitude, std::get<2>(c.pois[i])) << i;
    }
}

QByteArray headingWithMode(const QByteArray &mode)
{
    // The point is valid in each case built here, so whether it is found depends on the mode
    // alone.
    return placemark("8,47", "<wpml:waypointHeadingParam><wpml:waypointHeadingMode>" + mode +
                                 "</wpml:waypointHeadingMode><wpml:waypointPoiPoint>47.1,8.1,10"
                                 "</wpml:waypointPoiPoint></wpml:waypointHeadingParam>");
}

// A point counts if the last mode given is towardPOI, ignoring case and outer blanks. Unlike
// waypoints, points are range-checked: latitude 95 is dropped, 90 and 180 are kept, and 0,0 is
// treated as no position. Duplicates are found by index or, without an integer index, by rounded
// position. So 47.37690001 and 47.37690004 both become 47.3769000, their altitudes both become
// 120.00, and the first one stays. An unreadable altitude does not cost the point, it is just
// absent.
INSTANTIATE_TEST_SUITE_P(
    Headings, PoiExtractionTest,
    ::testing::Values(
        PoiCase{"camelCaseMode", headingWithMode("towardPOI"), {{47.1, 8.1, 10.0}}},
        PoiCase{"upperCaseMode", headingWithMode("TOWARDPOI"), {{47.1, 8.1, 10.0}}},
        PoiCase{"paddedMode", headingWithMode(" towardpoi "), {{47.1, 8.1, 10.0}}},
        PoiCase{"otherMode", headingWithMode("followWayline"), {}},
        PoiCase{"noMode",
                placemark("8,47", "<wpml:waypointHeadingParam><wpml:waypointPoiPoint>47.1,8.1"
                                  "</wpml:waypointPoiPoint></wpml:waypointHeadingParam>"),
                {}},
        PoiCase{"laterModeOverrides",
                placemark("8,47", "<wpml:waypointHeadingParam><wpml:waypointHeadingMode>towardPOI"
                                  "</wpml:waypointHeadingMode><wpml:waypointHeadingMode>fixed"
                                  "</wpml:waypointHeadingMode><wpml:waypointPoiPoint>47.1,8.1"
                                  "</wpml:waypointPoiPoint></wpml:waypointHeadingParam>"),
                {}},
        PoiCase{"nullIsland", placemark("8,47", towardPoi("0,0,0")), {}},
        PoiCase{"latitudeOutOfRange", placemark("8,47", towardPoi("95,8,0")), {}},
        PoiCase{"boundsAccepted",
                placemark("8,47", towardPoi("90,180")),
                {{90.0, 180.0, std::nullopt}}},
        PoiCase{"badAltitudeIsAbsent",
                placemark("8,47", towardPoi("47,8,high")),
                {{47.0, 8.0, std::nullopt}}},
        PoiCase{"sameIndexFirstWins",
                placemark("8,47", towardPoi("47.1,8.1,10", "0")) +
                    placemark("8,47", towardPoi("47.2,8.2,10", "0")) +
                    placemark("8,47", towardPoi("47.3,8.3,10", "0")),
                {{47.1, 8.1, 10.0}}},
        PoiCase{"sameRoundedPositionWithoutIndex",
                placemark("8,47", towardPoi("47.37690001,8.5417,120")) +
                    placemark("8,47", towardPoi("47.37690004,8.5417,120.001")),
                {{47.37690001, 8.5417, 120.0}}},
        PoiCase{"absentAltitudeKeysAsZero",
                placemark("8,47", towardPoi("47.3769,8.5417")) +
                    placemark("8,47", towardPoi("47.3769,8.5417,0")),
                {{47.3769, 8.5417, std::nullopt}}},
        PoiCase{"nonIntegerIndexKeysByPosition",
                placemark("8,47", towardPoi("47.1,8.1", "x1")) +
                    placemark("8,47", towardPoi("47.2,8.2", "x1")),
                {{47.1, 8.1, std::nullopt}, {47.2, 8.2, std::nullopt}}},
        PoiCase{"headingOutsidePlacemarkIgnored",
                "<wpml:globalWaypointHeadingParam>" + towardPoi("47.1,8.1") +
                    "</wpml:globalWaypointHeadingParam>",
                {}}),
    CaseName());

TEST(PoiKeyTest, UsesIndexOrRoundedPosition)
{
    // An index takes precedence and the position is then ignored. Otherwise the key has seven
    // decimals for latitude and longitude and two for altitude, with an absent altitude written as
    // 0.00. The prefixes keep the two kinds of key apart.
    EXPECT_EQ(detail::poiKey(0, 1, 2, 3), "idx:0");
    EXPECT_EQ(detail::poiKey(std::nullopt, 47.3769, 8.5417, 120),
              "coord:47.3769000:8.5417000:120.00");
    EXPECT_EQ(detail::poiKey(std::nullopt, -1.5, 2, std::nullopt),
              "coord:-1.5000000:2.0000000:0.00");
}

struct NumberCase {
    const char *text;
    std::optional<double> value;
};
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}
// The input spelled out, since signs and points are what tells the cases apart.
std::string numberCaseName(const ::testing::TestParamInfo<NumberCase> &info)
{
    // GoogleTest needs a unique name for each case. Without the words, inputs such as 8.5, -8.5
    // and +8.5 would differ just in characters that a test name may not contain.
    std::string spelled;
    for (const char c : std::string_view(info.param.text)) {
        switch (c) {
        case '+':
            spelled += " plus ";
            break;
        case '-':
            spelled += " minus ";
            break;
        case '.':
            spelled += " point ";
            break;
        case ',':
            spelled += " comma ";
            break;
        case ' ':
            spelled += " blank ";
            break;
        default:
            spelled += c;
        }
    }
    return testNameOf(spelled);
}

class DecimalNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DecimalNumberTest, AcceptsPlainDecimalOnly)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(detail::parseDecimalNumber(c.text), c.value) << c.text;
}

// The whole text has to be a number, so a leading blank, a second point or an unfinished exponent
// is refused, as are hexadecimal, nan and inf. The two ends of the range differ: 1e-400 is too
// small for a double and becomes 0, while 1e400 is too large and gives nullopt. A zero stays zero
// however large its exponent.
INSTANTIATE_TEST_SUITE_P(
    Grammar, DecimalNumberTest,
    ::testing::Values(NumberCase{"8.5", 8.5}, NumberCase{"-8.5", -8.5}, NumberCase{"+8.5", 8.5},
                      NumberCase{"1e3", 1000.0}, NumberCase{"1E-3", 0.001}, NumberCase{".5", 0.5},
                      NumberCase{"5.", 5.0}, NumberCase{"007", 7.0}, NumberCase{"1e-400", 0.0},
                      NumberCase{"0.000e99999", 0.0}, NumberCase{"1e400", std::nullopt},
                      NumberCase{"", std::nullopt}, NumberCase{".", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"1e", std::nullopt},
                      NumberCase{"1e+", std::nullopt}, NumberCase{"nan", std::nullopt},
                      NumberCase{"inf", std::nullopt}, NumberCase{"Infinity", std::nullopt},
                      NumberCase{"0x10", std::nullopt}, NumberCase{" 1", std::nullopt},
                      NumberCase{"1,5", std::nullopt}, NumberCase{"--1", std::nullopt},
                      NumberCase{"1.2.3", std::nullopt}),
    numberCaseName);

TEST(DecimalIntegerTest, AcceptsSignedDecimalWithin64Bits)
{
    EXPECT_EQ(detail::parseDecimalInteger("0"), 0);
    EXPECT_EQ(detail::parseDecimalInteger("+5"), 5);
    EXPECT_EQ(detail::parseDecimalInteger("-12"), -12);
    // The largest and the smallest 64-bit value are still accepted; one more than the largest, in
    // the list below, is refused and does not wrap to a negative number.
    EXPECT_EQ(detail::parseDecimalInteger("9223372036854775807"),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(detail::parseDecimalInteger("-9223372036854775808"),
              std::numeric_limits<qint64>::min());
    // Text that would be a valid decimal number, such as 1.0 or 1e3, is still not an integer here.
    for (const char *bad : {"9223372036854775808", "", "+", "x1", "1.0", "0x1F", "1e3", " 1"})
        EXPECT_EQ(detail::parseDecimalInteger(bad), std::nullopt) << bad;
}

TEST(XmlRobustnessTest, DeepNestingNeitherCrashesNorCounts)
{
    // The XML is well-formed and has a valid placemark at its innermost level, so if the depth
    // were accepted the count would be 1. With 200000 levels, code that recursed once per level
    // could exhaust the stack.
    QByteArray deep;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i)
        deep += "<a>";
    deep += "<Placemark><coordinates>1,2</coordinates></Placemark>";
    for (int i = 0; i < depth; ++i)
        deep += "</a>";
    // Refused as unreadable XML: no real mission nests this deep, and every walk below an
    // element costs as much as its depth.
    const KmzInspection result = KmzWaypointParser::inspect(makeKmz(deep));
    // Too deep gives the same answer as malformed XML: the flag is false although the entry
    // exists.
    EXPECT_FALSE(result.hasWaylinesWpml);
    EXPECT_EQ(result.waypointCount, std::nullopt);
}

} // namespace
