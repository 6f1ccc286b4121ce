/*
 * Runs the tile source, the map view and the whole dialog against a local server and looks at what
 * was requested, what was cached and what is on screen. The requests logged by the server are the
 * main evidence, with a fresh cache folder in most tests so that earlier runs cannot hide one.
 * Client and server share one event loop, so waits must keep it turning. After a wait for the
 * expected state, a short extra wait often gives unwanted requests time to appear.
 */
#include "app/details/tile_network.h"
#include "app/details/tile_source.h"
#include "local_tile_server.h"
#include "map_test_support.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::LocalTileServer;

namespace {

// Gives the paths as the server logs them. A set drops order and repeats, so callers check those
// separately on the list.
QSet<QString> pathsFor(const std::vector<geo::TileKey> &tiles)
{
    QSet<QString> out;
    for (const geo::TileKey &t : tiles)
        out << QStringLiteral("/%1/%2/%3.png").arg(t.z).arg(t.x).arg(t.y);
    return out;
}

// The source is declared before the view, so it is destroyed after the view that points to it. It
// is attached only once size and camera are final, so no other view's tiles are requested.
struct ShownMap {
    explicit ShownMap(app::TileSourceOptions options, geo::Camera camera)
        : source(std::move(options))
    {
        view.resize(600, 400);
        view.moveCamera(camera);
        view.setTileSource(&source);
        view.show();
    }
    app::TileSource source;
    MapView view;
};

TEST(MapTiles, FetchesOnlyTheViewAndOneRingWithTheUserAgent)
{
    // Set before the source exists, because the User-Agent carries the version.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    LocalTileServer server;
    QTemporaryDir cache;
    const geo::Camera camera{{47.3769, 8.5417}, 12.3};
    ShownMap map({server.urlTemplate(), cache.path()}, camera);
    const QSet<QString> expected = pathsFor(geo::tilesForView(camera, {600, 400}, 1));
    // Nothing in flight is also true before the first request, so the count has to be reached as
    // well.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.requests().size() >= expected.size() && map.source.inFlight() == 0; },
        10000));
    QTest::qWait(50);
    const QStringList paths = server.paths();
    EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()), expected);
    EXPECT_EQ(paths.size(), expected.size()); // each once
    EXPECT_LE(server.openConnectionsHighWater(), 2);
    for (const auto &request : server.requests())
        EXPECT_EQ(request.userAgent, "VeltoLink/9.8.7 (desktop DJI mission manager)");
    // The nearest tiles come first.
    EXPECT_EQ(paths.first(), *pathsFor({geo::tilesForView(camera, {600, 400}, 0).front()}).begin());
}

TEST(MapTiles, TheAddressTemplateComesFromTheEnvironment)
{
    // Two calls in one process must give different results, so the variable has to be read on each
    // call and not remembered.
    qputenv(app::kTileUrlEnvironmentVariable, "http://127.0.0.1:8081/{z}/{x}/{y}.png");
    EXPECT_EQ(app::tileUrlTemplate(), QStringLiteral("http://127.0.0.1:8081/{z}/{x}/{y}.png"));
    qunsetenv(app::kTileUrlEnvironmentVariable);
    EXPECT_EQ(app::tileUrlTemplate(),
              QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
}

// In a shared folder another local user could serve fake tiles and tell from the entries
// which places were looked at: the default cache is in the user's own cache folder, closed
// to others, and a cache folder that is a link to somewhere else is not used.
TEST(MapTiles, TheTileCacheIsTheUsersOwn)
{
    QTemporaryDir scratch;
    const QString temp = scratch.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    // Moves the temporary folder to a known place, so the check below that the cache is not inside
    // it has a definite path to compare.
    const test::ScopedEnv tempEnv("TMPDIR", temp.toUtf8());
    const QString defaultDir = app::defaultTileCacheDir();
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_TRUE(defaultDir.startsWith(cacheHome + QLatin1Char('/'))) << defaultDir.toStdString();
    EXPECT_FALSE(defaultDir.startsWith(QDir::tempPath())) << defaultDir.toStdString();

    const QString shared = scratch.filePath(QStringLiteral("shared"));
    QDir().mkpath(shared);
    const QString link = scratch.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(shared, link));
    struct Case {
        const char *name;
        QString cacheDir;
        QString written; // where the cache's files end up
        bool kept;
    };
    const Case cases[] = {
        {"default folder", defaultDir, defaultDir, true},
        {"link to a shared folder", link, shared, false},
    };
    LocalTileServer server;
    const geo::TileKey key{12, 2145, 1434};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block destroys the source before the folder is inspected, so the result
            // does not depend on writes still to come.
            app::TileSource source({server.urlTemplate(), c.cacheDir});
            source.request({key});
            // The tile still shows either way.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !source.tile(key).isNull(); }, 10000));
        }
        const QDir written(c.written);
        // For the link the target folder is inspected, since files written through the link would
        // end up there.
        EXPECT_EQ(!written.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(), c.kept);
        if (c.kept) {
            const QFileDevice::Permissions others =
                QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            // None of the group and other bits may be set, which leaves access to the owner alone.
            EXPECT_EQ(QFileInfo(c.written).permissions() & others, QFileDevice::Permissions());
        }
    }
}

TEST(MapTiles, ASecondDialogReusesTheCachedTiles)
{
    LocalTileServer server;
    QTemporaryDir cache;
    const auto options = test::testDialogOptions(server.urlTemplate(), cache.path());
    qsizetype firstCount = 0;
    {
        MissionDetailsDialog first({std::nullopt, "a", "now", "/a.kmz", test::zurichLoop()},
                                   nullptr, std::nullopt, options);
        first.show();
        ASSERT_TRUE(test::waitUntilSettled(first));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return first.tileSource()->inFlight() == 0 && !server.requests().isEmpty(); },
            10000));
        firstCount = server.requests().size();
        first.close();
    }
    MissionDetailsDialog second({std::nullopt, "a", "now", "/a.kmz", test::zurichLoop()}, nullptr,
                                std::nullopt, options);
    second.show();
    ASSERT_TRUE(test::waitUntilSettled(second));
    const auto visible = geo::tilesForView(second.map()->camera(), second.map()->size(), 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !second.tileSource()->tile(visible.front()).isNull(); }, 10000));
    QTest::qWait(100);
    // The same mission gives the same view, so a single new request would mean that a tile was not
    // found in the cache.
    EXPECT_EQ(server.requests().size(), firstCount);
    EXPECT_TRUE(QFileInfo(cache.path()).isDir());
}

class BadTileServer : public ::testing::TestWithParam<LocalTileServer::Mode> {};

// Runs once for each mode listed below; the endless mode has its own test. The server is declared
// before the dialog and so outlives it, even when an assertion ends the test early.
TEST_P(BadTileServer, TheDialogStillShowsTheRouteOnThePlainBackground)
{
    LocalTileServer server;
    server.setMode(GetParam());
    server.setSlowDelayMs(400);
    QTemporaryDir cache;
    auto dialog = std::make_unique<MissionDetailsDialog>(
        MissionDetailsInput{std::nullopt, "a", "now", "/a.kmz", test::zurichLoop()}, nullptr,
        std::nullopt, test::testDialogOptions(server.urlTemplate(), cache.path()));
    dialog->show();
    ASSERT_TRUE(test::waitUntilSettled(*dialog));
    // Slow answers come after 400 ms, so the picture must be taken before they can cover the
    // corner. The other modes get 300 ms for their failures to arrive and be handled.
    QTest::qWait(GetParam() == LocalTileServer::Mode::slow ? 50 : 300);
    const QImage shot = dialog->map()->grab().toImage();
    // A corner far from the route: the background colour.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(224, 224, 224));
    const QPointF first = dialog->map()->toScreen({47.3769, 8.5417});
    EXPECT_TRUE(dialog->rect().contains(first.toPoint()));
    // Failed tiles are not asked for again when the view moves over them again.
    if (GetParam() != LocalTileServer::Mode::slow) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->tileSource()->inFlight() == 0; }, 5000));
        const qsizetype asked = server.requests().size();
        const geo::Camera camera = dialog->map()->camera();
        // One millionth of a degree is about 0.1 m, so the camera changes but the wanted tiles
        // stay practically the same. Slow mode is left out because its requests may still be
        // waiting.
        dialog->map()->moveCamera(
            {{camera.center.latitude + 1e-6, camera.center.longitude}, camera.zoom});
        QTest::qWait(100);
        EXPECT_EQ(server.requests().size(), asked);
    }
    dialog.reset(); // closing while tiles are under way is safe
    // Keeps the event loop running after the dialog is gone, so that a callback still aimed at it
    // would fire within this test.
    QTest::qWait(50);
}

INSTANTIATE_TEST_SUITE_P(Modes, BadTileServer,
                         ::testing::Values(LocalTileServer::Mode::serverError,
                                           LocalTileServer::Mode::garbage,
                                           LocalTileServer::Mode::slow));

// The transfer time-out only covers silence: an answer that never ends is cut at the tile
// size limit instead of filling the memory.
TEST(MapTiles, AnEndlessTileAnswerIsCutAtTheSizeLimit)
{
    LocalTileServer server;
    server.setMode(LocalTileServer::Mode::endless);
    QTemporaryDir cache;
    app::TileSource source({server.urlTemplate(), cache.path()});
    const geo::TileKey key{12, 2145, 1434};
    source.request({key});
    // The server never finishes the body, so the request can end only if the client gives up. The
    // tile must then stay empty and not hold the part received.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.inFlight() == 0; }, 20000));
    EXPECT_TRUE(source.tile(key).isNull());
    // What was sent before the client let go: the limit and what was under way.
    EXPECT_LT(server.endlessBytesSent(), 16 * app::kMaxTileBytes);
}

TEST(MapTiles, NoServerAtAllIsNoError)
{
    QTemporaryDir cache;
    // Nothing is expected to listen on port 1, so connecting fails outright and no answer arrives
    // at all. Framing and the first refresh must not wait for a tile.
    MissionDetailsDialog dialog(
        {std::nullopt, "a", "now", "/a.kmz", test::zurichLoop()}, nullptr, std::nullopt,
        test::testDialogOptions(QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png"),
                                cache.path()));
    dialog.show();
    ASSERT_TRUE(test::waitUntilSettled(dialog));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
