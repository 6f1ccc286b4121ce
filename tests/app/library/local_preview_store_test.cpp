#include "app/library/local_mission_scan.h"
#include "app/library/local_preview_store.h"
#include "app/library/render_lanes.h"
#include "app/mission_lists/preview_cache_keys.h"
#include "core/kmz/kmz_waypoint_parser.h"

#include "app_test_support.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

QString versionOnDisk(const QString &path)
{
    QFileInfo info(path);
    return localMissionVersion(info.lastModified(), info.size());
}

// A store over a temporary folder of missions, with the versions a scan would record.
struct StoreFixture {
    QTemporaryDir missions;
    QTemporaryDir cache;
    LocalPreviewStore store;
    ManualRenderer renderer;
    LogRecorder log{&store};
    QHash<QString, QString> versions;

    StoreFixture()
    {
        store.setAppVersion(QStringLiteral("1.0.0+1"));
        store.setCacheFolder(cache.path());
        store.setSharedBackground(QByteArray("background"));
        store.setRenderer(renderer.renderer());
        store.setVersionLookup([this](const QString &path) -> std::optional<QString> {
            if (!versions.contains(path))
                return std::nullopt;
            return versions.value(path);
        });
    }
    LocalMission add(const QString &name, int waypoints = 5, int minutesAgo = 10)
    {
        const QString path =
            writeMissionFile(missions.path(), name, missionKmz(waypoints),
                             QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
        versions.insert(path, versionOnDisk(path));
        return LocalMission{name, path, QFileInfo(path).lastModified(), waypoints, false};
    }
    Preview load(const LocalMission &mission)
    {
        QFuture<Preview> future = store.loadLocalPreview(mission);
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 10000));
        return future.isFinished() ? future.result() : Preview();
    }
};

} // namespace

TEST(RenderLanes, JobsAlternateLanesAndEachLaneRunsInOrder)
{
    QStringList log;
    RenderLanes lanes([&log](const QString &line) { log.append(line); });
    QList<std::shared_ptr<QPromise<Preview>>> promises;
    QList<int> started;
    QList<std::optional<Preview>> results(6);
    for (int i = 0; i < 6; ++i) {
        RenderLanes::Job job = [i, &promises, &started] {
            started.append(i);
            return promises[i]->future();
        };
        promises.append(std::make_shared<QPromise<Preview>>());
        promises.last()->start();
        QCoro::connect(lanes.run(job), qApp, [i, &results](Preview value) { results[i] = value; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 2; }, 5000));
    EXPECT_EQ(started, (QList<int>{0, 1}));
    // Lane 1 finishing starts job 3 (lane 1), not job 2 (which waits for job 0 in lane 0).
    promises[1]->addResult(QByteArray("1"));
    promises[1]->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 3; }, 5000));
    EXPECT_EQ(started.last(), 3);
    for (int i : {0, 2, 3, 4, 5}) {
        promises[i]->addResult(QByteArray::number(i));
        promises[i]->finish();
        EXPECT_TRUE(QTest::qWaitFor([&] { return results[i].has_value(); }, 5000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 6; }, 5000));
    EXPECT_EQ(started, (QList<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(*results[4], QByteArray("4"));
    QStringList workers;
    for (const QString &line : log)
        workers.append(line.section(QStringLiteral("worker="), 1));
    EXPECT_EQ(workers, (QStringList{"0)", "1)", "1)", "0)", "0)", "1)"}));
}

TEST(LocalPreviewStore, ThreeRequestsForOneKeyRenderOnce)
{
    StoreFixture f;
    const LocalMission mission = f.add(QStringLiteral("a.kmz"));
    QFuture<Preview> first = f.store.loadLocalPreview(mission);
    QFuture<Preview> second = f.store.loadLocalPreview(mission);
    QFuture<Preview> third = f.store.loadLocalPreview(mission);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.renderer.jobs.size() == 1; }, 5000));
    f.renderer.finish(0, QByteArray("picture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.isFinished(); }, 5000));
    EXPECT_EQ(first.result(), Preview(QByteArray("picture")));
    EXPECT_EQ(second.result(), first.result());
    EXPECT_EQ(third.result(), first.result());
    EXPECT_EQ(f.load(mission), Preview(QByteArray("picture")));
    EXPECT_EQ(f.renderer.jobs.size(), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] disk cache miss a.kmz slot=")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] read kmz a.kmz size=")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] render job a.kmz finished in ")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] cache write a.kmz slot=")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW_BG] using shared background bytes (10B).")), 1);
}

TEST(LocalPreviewStore, NoPreviewBeforeTheAppVersionIsKnown)
{
    StoreFixture f;
    f.store.setAppVersion(QStringLiteral(" "));
    const LocalMission mission = f.add(QStringLiteral("a.kmz"));
    QFuture<Preview> future = f.store.loadLocalPreview(mission);
    ASSERT_TRUE(future.isFinished());
    EXPECT_FALSE(future.result());
    EXPECT_TRUE(f.renderer.jobs.isEmpty());
}

TEST(LocalPreviewStore, DiskCacheServesTheNextRunAndAStaleOneRendersAgain)
{
    StoreFixture f;
    f.renderer.autoFinish = true;
    const LocalMission mission = f.add(QStringLiteral("a.kmz"));
    EXPECT_EQ(f.load(mission), Preview(QByteArray("png:a.kmz")));
    const QString slot = localPreviewDiskSlot(f.store.cacheNamespace(), mission.path);
    EXPECT_EQ(readFile(f.cache.path() + "/" + slot + ".meta"), f.versions[mission.path].toUtf8());

    // A new run with the same version: the disk picture, no render.
    f.store.forgetAll();
    EXPECT_EQ(f.load(mission), Preview(QByteArray("png:a.kmz")));
    EXPECT_EQ(f.renderer.jobs.size(), 1);
    EXPECT_EQ(
        f.log.count(QStringLiteral("[PREVIEW] disk cache hit a.kmz slot=") + slot + " size=9B"), 1);

    // The file changes: its slot is stale, rendered again and overwritten.
    writeMissionFile(f.missions.path(), QStringLiteral("a.kmz"), missionKmz(7),
                     QDateTime::currentDateTime());
    f.versions[mission.path] = versionOnDisk(mission.path);
    f.store.forgetPath(mission.path);
    f.renderer.autoFinish = false;
    QFuture<Preview> future = f.store.loadLocalPreview(mission);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.renderer.jobs.size() == 2; }, 5000));
    f.renderer.finish(1, QByteArray("new picture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 5000));
    EXPECT_EQ(future.result(), Preview(QByteArray("new picture")));
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] disk cache stale a.kmz slot=") + slot +
                          " current=" + f.versions[mission.path]),
              1);
    EXPECT_EQ(readFile(f.cache.path() + "/" + slot + ".png"), QByteArray("new picture"));
    EXPECT_EQ(readFile(f.cache.path() + "/" + slot + ".meta"), f.versions[mission.path].toUtf8());
}

TEST(LocalPreviewStore, AFileChangedWhileRenderingCachesNothing)
{
    StoreFixture f;
    const LocalMission mission = f.add(QStringLiteral("a.kmz"));
    QFuture<Preview> future = f.store.loadLocalPreview(mission);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.renderer.jobs.size() == 1; }, 5000));
    // A scan sees the file rewritten while its old bytes render.
    writeMissionFile(f.missions.path(), QStringLiteral("a.kmz"), missionKmz(9),
                     QDateTime::currentDateTime());
    f.versions[mission.path] = versionOnDisk(mission.path);
    f.renderer.finish(0, QByteArray("old picture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 5000));
    EXPECT_FALSE(future.result());
    const QString slot = localPreviewDiskSlot(f.store.cacheNamespace(), mission.path);
    EXPECT_FALSE(QFileInfo::exists(f.cache.path() + "/" + slot + ".png"));
    EXPECT_FALSE(f.store.cachedPreview(mission.path));

    f.renderer.autoFinish = true;
    EXPECT_EQ(f.load(mission), Preview(QByteArray("png:a.kmz")));
    EXPECT_EQ(f.renderer.jobs.size(), 2);
}

TEST(LocalPreviewStore, MemoryStaysInBudgetAndEvictedPreviewsComeBackFromDisk)
{
    StoreFixture f;
    const QByteArray big(1000, 'x');
    f.store.setMemoryBudgetBytes(3 * big.size());
    QList<LocalMission> missions;
    for (int i = 0; i < 5; ++i) {
        missions.append(f.add(QStringLiteral("m%1.kmz").arg(i)));
        QFuture<Preview> future = f.store.loadLocalPreview(missions.last());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.renderer.jobs.size() == i + 1; }, 5000));
        f.renderer.finish(i, big + QByteArray::number(i));
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 5000));
        EXPECT_LE(f.store.memoryUsedBytes(), 3 * big.size());
    }
    EXPECT_FALSE(f.store.cachedPreview(missions[0].path));
    EXPECT_EQ(f.load(missions[0]), Preview(big + "0"));
    EXPECT_EQ(f.renderer.jobs.size(), 5);
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] disk cache hit m0.kmz")), 1);
}

TEST(LocalPreviewStore, BadFilesGiveNoPreviewOnceAndAreLogged)
{
    StoreFixture f;
    f.store.setRenderer([](QByteArray kmz, Preview background, QString label) {
        return KmzWaypointParser::generatePreviewPngInBackground(kmz, background, label);
    });
    const QDateTime when = QDateTime::currentDateTime().addSecs(-600);
    const QByteArray good = missionKmz(20);
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {{"not_a_zip.kmz", "plain text"},
                 {"truncated.kmz", good.left(good.size() / 2)},
                 {"empty.kmz", QByteArray()},
                 {"ルート.kmz", good}};
    for (const auto &file : files) {
        const QString path =
            writeMissionFile(f.missions.path(), QString::fromUtf8(file.name), file.bytes, when);
        f.versions.insert(path, versionOnDisk(path));
        const LocalMission mission{QString::fromUtf8(file.name), path, when, std::nullopt, false};
        const Preview preview = f.load(mission);
        EXPECT_EQ(preview.has_value(), QByteArray(file.name) == "ルート.kmz") << file.name;
        // An absent result stays cached for its version.
        EXPECT_TRUE(f.store.cachedPreview(path).has_value()) << file.name;
    }
    const QString gone = f.missions.path() + "/gone.kmz";
    f.versions.insert(gone, QStringLiteral("1:1"));
    EXPECT_FALSE(f.load(LocalMission{QStringLiteral("gone.kmz"), gone, when, std::nullopt, false}));
    EXPECT_EQ(f.log.count(QStringLiteral("[PREVIEW] preview failed gone.kmz")), 1);
}
