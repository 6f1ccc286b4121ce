// Pictures of the details dialog with real missions over generated tiles, for a person to
// look at: build/screenshots/mission_details_*.png. Asserts layout facts only.

#include "core/kmz/kmz_waypoint_parser.h"
#include "local_tile_server.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/map/map_view.h"
#include "ui/mission_details_dialog.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The parameter is the name of a mission file in the corpus's kmz folder, and each one becomes a
// test of its own.
class DetailsScreenshot : public ::testing::TestWithParam<const char *> {
protected:
    // The application's dark frame, so the pictures show the dialog as pilots see it.
    static void SetUpTestSuite() { ui::applyApplicationFrame(*qApp); }
};

TEST_P(DetailsScreenshot, RendersTheCorpusMission)
{
    const std::optional<QString> corpus = test::corpusDir();
    // The corpus is optional, so a machine without it skips the test instead of failing.
    if (!corpus)
        GTEST_SKIP() << "no corpus on this machine";
    const QString file = QDir(*corpus).filePath(QStringLiteral("kmz/") + GetParam());
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "missing " << file.toStdString();
    const QByteArray kmz = test::readFile(file);
    const std::optional<MissionDetailsData> data = KmzMissionDetailsParser::parse(kmz);
    ASSERT_TRUE(data && !data->waypoints.isEmpty());

    test::LocalTileServer server;
    QTemporaryDir cache;
    MissionDetailsDialogOptions options;
    options.tiles.urlTemplate = server.urlTemplate();
    options.tiles.cacheDir = cache.path();
    // Shortens the delay before the refresh to a millisecond, so the signal awaited below comes
    // soon.
    options.framing.refreshNudgeDelayMs = 1;
    const QString name = QFileInfo(file).fileName();
    MissionDetailsDialog dialog(
        {KmzWaypointParser::generatePreviewPng(kmz, KmzWaypointParser::getOrCreateBackgroundPng()),
         name, QStringLiteral("14/12/2026 09:41:07"), file, *data},
        nullptr, std::nullopt, options);
    bool refreshed = false;
    // Connected before the dialog is shown, since a signal emitted earlier than the connection
    // would be missed and the wait would run out.
    QObject::connect(dialog.state(), &MissionDetailsDialogState::refreshed,
                     [&] { refreshed = true; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed; }, 10000));
    // No requests in flight is also true before the first tile is asked for, so the server must
    // have seen at least one request as well.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.tileSource()->inFlight() == 0 && !server.requests().isEmpty(); },
        10000));
    // Leaves time for the last tiles to be painted before the picture is taken.
    QTest::qWait(200);

    const QImage shot = dialog.grab().toImage();
    const QString out = QStringLiteral(VELTO_BINARY_DIR "/screenshots");
    // Saving an image does not create missing folders.
    QDir().mkpath(out);
    // Drops only the last suffix, giving for example
    // mission_details_360-flight-planner_orbit-722wp.png, so each mission keeps its own picture.
    const QString base = QFileInfo(file).completeBaseName();
    ASSERT_TRUE(shot.save(QDir(out).filePath(QStringLiteral("mission_details_%1.png").arg(base))));

    EXPECT_EQ(dialog.size(), QSize(1220, 860));
    // The map fills the width inside the margins and most of the height.
    EXPECT_GE(dialog.map()->width(), 1220 - 2 * 28 - 2);
    // With 24 pixels of margin above and below and 200 for everything else, the map must be taller
    // than 612 pixels.
    EXPECT_GT(dialog.map()->height(), 860 - 24 * 2 - 200);
}

// A listed file that is absent from the corpus is skipped, so a partial corpus still runs the
// rest.
INSTANTIATE_TEST_SUITE_P(Corpus, DetailsScreenshot,
                         ::testing::Values("EagleEye-AndroidV5_towardpoi-72wp.kmz",
                                           "360-flight-planner_orbit-722wp.kmz",
                                           "tum-makeathon-reply_pilot2-m4-1wp.kmz",
                                           "Drone-Flightplanning-NN_alps-wgs84-58wp.kmz"));

} // namespace
