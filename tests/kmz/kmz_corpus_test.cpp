// The real-world missions of the shared corpus (DJI documentation, DJI Pilot 2 and DJI Fly
// exports, several planners), read where they are; skipped when the corpus is absent.

#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_mission_rewriter.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "test_support.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

struct CorpusCase {
    const char *file;
    int waypointCount; // inspect
    int detailWaypoints;
    int pois;
    std::optional<QString> author;
};
void PrintTo(const CorpusCase &c, std::ostream *os)
{
    *os << c.file;
}

QByteArray corpusFile(const char *name)
{
    const std::optional<QString> dir = corpusDir();
    if (!dir)
        return {};
    return readFile(*dir + QStringLiteral("/kmz/") + QString::fromUtf8(name));
}

class CorpusTest : public ::testing::TestWithParam<CorpusCase> {
protected:
    void SetUp() override
    {
        if (!corpusDir())
            GTEST_SKIP() << "corpus not on this machine";
        m_bytes = corpusFile(GetParam().file);
        ASSERT_FALSE(m_bytes.isEmpty()) << GetParam().file;
    }
    QByteArray m_bytes;
};

TEST_P(CorpusTest, CountsDetailsAndAuthor)
{
    const CorpusCase &c = GetParam();
    const KmzInspection inspection = KmzWaypointParser::inspect(m_bytes);
    EXPECT_TRUE(inspection.hasWaylinesWpml);
    EXPECT_EQ(inspection.waypointCount, c.waypointCount);
    const std::optional<MissionDetailsData> details = KmzMissionDetailsParser::parse(m_bytes);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->waypoints.size(), c.detailWaypoints);
    EXPECT_EQ(details->pois.size(), c.pois);
    for (qsizetype i = 1; i < details->waypoints.size(); ++i)
        EXPECT_LE(details->waypoints[i - 1].index, details->waypoints[i].index);
    EXPECT_EQ(KmzMissionRewriter::readTemplateAuthor(m_bytes), c.author);
}

TEST_P(CorpusTest, RewriteKeepsEntriesAndWaypoints)
{
    const QByteArray rewritten = KmzMissionRewriter::rewriteTemplateAuthor(m_bytes);
    const auto before = detail::KmzArchive::open(m_bytes);
    const auto after = detail::KmzArchive::open(rewritten);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->entryCount(), before->entryCount());
    bool hasTemplate = false;
    for (std::uint64_t i = 0; i < before->entryCount(); ++i) {
        const std::string name = before->entryName(i);
        EXPECT_EQ(after->entryName(i), name);
        if (detail::endsWithLowerAscii(name, "template.kml"))
            hasTemplate = true;
        else
            EXPECT_EQ(after->readEntry(i), before->readEntry(i)) << name;
    }
    EXPECT_EQ(KmzWaypointParser::inspect(rewritten).waypointCount, GetParam().waypointCount);
    EXPECT_EQ(KmzMissionRewriter::readTemplateAuthor(rewritten),
              hasTemplate ? std::optional<QString>(QStringLiteral("veltoLink")) : std::nullopt);
}

const std::optional<QString> kNoAuthor;

INSTANTIATE_TEST_SUITE_P(
    Missions, CorpusTest,
    ::testing::Values(
        CorpusCase{"360-flight-planner_orbit-722wp.kmz", 722, 722, 0, QStringLiteral("fly")},
        // The published example holds the placeholder "longitude,latitude".
        CorpusCase{"Cloud-API-Doc_spec-example.kmz", 0, 0, 0, QStringLiteral("Name")},
        CorpusCase{"DJI-Mission-Parser_global-heading.kmz", 6, 6, 0, kNoAuthor},
        CorpusCase{"Drone-Flightplanning-NN_alps-wgs84-58wp.kmz", 58, 58, 0, QStringLiteral("fly")},
        CorpusCase{"EagleEye-AndroidV5_towardpoi-72wp.kmz", 72, 72, 1, kNoAuthor},
        CorpusCase{"Mobile-SDK-Android-V5_waypointsample.kmz", 4, 4, 0, kNoAuthor},
        CorpusCase{"QGIS-GeoJSON-DJI-Pilot2-waypoints_seed-m3e.kmz", 2, 2, 0, kNoAuthor},
        // "lon, lat" with a blank after the comma is not a tuple.
        CorpusCase{"dji-flight-planner_crlf-22wp.kmz", 0, 0, 0, QStringLiteral("dji_kml_creator")},
        CorpusCase{"dji-flight-planner_dup-index10.kmz", 0, 0, 0,
                   QStringLiteral("dji_kml_creator")},
        CorpusCase{"drone-mission-planner_djifly-uavns.kmz", 3, 3, 0, kNoAuthor},
        CorpusCase{"drone-wpml-editor_dronelink-33wp.kmz", 33, 33, 0, kNoAuthor},
        CorpusCase{"gpkg-to-kmz-for-dji_mapping2d.kmz", 26, 26, 0, kNoAuthor},
        CorpusCase{"orig_Mobile-SDK-Android-V5_waypointsample.kmz", 4, 4, 0, kNoAuthor},
        CorpusCase{"orig_QGIS-GeoJSON-DJI-Pilot2-waypoints_Seed.kmz", 2, 2, 0, kNoAuthor},
        CorpusCase{"orig_dji-flight-planner_test.kmz", 0, 0, 0, QStringLiteral("dji_kml_creator")},
        CorpusCase{"orig_dji-flight-planner_test_dji_kmz_creator.kmz", 0, 0, 0,
                   QStringLiteral("dji_kml_creator")},
        CorpusCase{"tum-makeathon-reply_pilot2-m3d-4wp.kmz", 4, 4, 0,
                   QStringLiteral("Peter Schiekofer")},
        CorpusCase{"tum-makeathon-reply_pilot2-m4-1wp.kmz", 1, 1, 0,
                   QStringLiteral("Peter Schiekofer")},
        CorpusCase{"variant_bom-crlf_djifly-uavns.kmz", 3, 3, 0, kNoAuthor},
        CorpusCase{"variant_bom-crlf_waypointsample.kmz", 4, 4, 0, kNoAuthor},
        CorpusCase{"variant_dir-entries-and-res_alps-58wp.kmz", 58, 58, 0, QStringLiteral("fly")},
        CorpusCase{"variant_mixedcase-entries_towardpoi-72wp.kmz", 72, 72, 1, kNoAuthor},
        CorpusCase{"variant_no-wpmz-folder_mapping2d.kmz", 26, 26, 0, kNoAuthor},
        CorpusCase{"variant_template-no-author_pilot2-m4-1wp.kmz", 1, 1, 0, kNoAuthor},
        CorpusCase{"variant_uppercase-entries_seed-m3e.kmz", 2, 2, 0, kNoAuthor},
        CorpusCase{"variant_waylines-first-stored_grid-12wp.kmz", 12, 12, 0, kNoAuthor},
        CorpusCase{"variant_waylines-only_pilot2-m3d-4wp.kmz", 4, 4, 0, kNoAuthor},
        CorpusCase{"waygen_grid-12wp.kmz", 12, 12, 0, kNoAuthor}),
    [](const auto &info) {
        const std::string_view file = info.param.file;
        return testNameOf(file.substr(0, file.size() - std::string_view(".kmz").size()));
    });

TEST(CorpusDetailsTest, TowardPoiMissionKeepsItsPointAndHeights)
{
    const QByteArray bytes = corpusFile("EagleEye-AndroidV5_towardpoi-72wp.kmz");
    if (bytes.isEmpty())
        GTEST_SKIP() << "corpus not on this machine";
    const std::optional<MissionDetailsData> details = KmzMissionDetailsParser::parse(bytes);
    ASSERT_TRUE(details);
    ASSERT_EQ(details->pois.size(), 1);
    EXPECT_EQ(details->pois[0].label, QStringLiteral("POI 1"));
    EXPECT_EQ(details->pois[0].latitude, 33.695649);
    EXPECT_EQ(details->pois[0].longitude, 73.051815);
    EXPECT_EQ(details->pois[0].altitude, 4.0);
    // The first three waypoints share one position at different heights.
    ASSERT_GE(details->waypoints.size(), 3);
    EXPECT_EQ(details->waypoints[0].altitude, 45.72);
    EXPECT_EQ(details->waypoints[1].altitude, 22.86);
    EXPECT_EQ(details->waypoints[2].altitude, 30.48);
}

TEST(CorpusPreviewTest, ByteOrderMarkVariantDrawsLikeItsSource)
{
    const QByteArray withBom = corpusFile("variant_bom-crlf_waypointsample.kmz");
    const QByteArray plain = corpusFile("Mobile-SDK-Android-V5_waypointsample.kmz");
    if (withBom.isEmpty() || plain.isEmpty())
        GTEST_SKIP() << "corpus not on this machine";
    const auto fromBom = KmzWaypointParser::generatePreviewPng(withBom, std::nullopt);
    ASSERT_TRUE(fromBom);
    EXPECT_EQ(fromBom, KmzWaypointParser::generatePreviewPng(plain, std::nullopt));
}

} // namespace
