#include "app/library/local_library.h"
#include "app/library/local_mission_scan.h"
#include "app/library/local_preview_store.h"

#include "app_test_support.h"
#include "core/work_interruption.h"
#include "kmz_fixtures.h"
#include "scripted_user_prompts.h"
#include "test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

QDateTime minutesAgo(int minutes)
{
    return QDateTime::currentDateTime().addSecs(-60 * minutes);
}

struct LibraryFixture {
    QTemporaryDir folder;
    QTemporaryDir support;
    ScriptedUserPrompts prompts;
    LocalPreviewStore previews;
    ManualRenderer renderer;
    LocalLibrary library{prompts, previews};
    LogRecorder log{&library};

    LibraryFixture()
    {
        renderer.autoFinish = true;
        previews.setAppVersion(QStringLiteral("1.0.0+1"));
        previews.setSharedBackground(QByteArray("bg"));
        previews.setRenderer(renderer.renderer());
        library.setPreferenceFile(support.path() + "/nested/" + LocalLibrary::kPreferenceFileName);
        library.setFolderPath(folder.path());
    }
    QString add(const QString &name, int minutes, int waypoints = 4)
    {
        return writeMissionFile(folder.path(), name, missionKmz(waypoints), minutesAgo(minutes));
    }
    void scan() { runTask(library.scanLocalMissions()); }
    QStringList names() const
    {
        QStringList names;
        for (const LocalMission &mission : library.missions())
            names.append(mission.name);
        return names;
    }
};

} // namespace

TEST(LocalMissionScan, ListsReadableWaypointMissionsNewestFirstAndLogsTheRest)
{
    LibraryFixture f;
    const QByteArray good = missionKmz(6);
    f.add("A.KMZ", 30);
    f.add("b.kmz", 10);
    f.add("c.kmz.bak", 5);
    f.add("日本語ミッション.kmz", 20);
    writeFile(f.folder.path() + "/notes.txt", "hello");
    QDir(f.folder.path()).mkdir("d.kmz");
    writeFile(f.folder.path() + "/plain.kmz", "not a zip");
    writeFile(f.folder.path() + "/empty.kmz", "");
    writeFile(f.folder.path() + "/truncated.kmz", good.left(good.size() / 3));
    writeFile(f.folder.path() + "/no_waylines.kmz", makeZip({{"wpmz/template.kml", "<kml/>"}}));
    QFile::link(f.folder.path() + "/b.kmz", f.folder.path() + "/link.kmz");

    f.scan();
    EXPECT_EQ(f.names(), (QStringList{"b.kmz", "日本語ミッション.kmz", "A.KMZ"}));
    EXPECT_EQ(f.library.selectedMission()->name, QStringLiteral("b.kmz"));
    EXPECT_EQ(f.library.missions().first().waypointCount, 4);
    const QFileInfo info(f.folder.path() + "/b.kmz");
    EXPECT_EQ(f.library.versionOf(info.filePath()),
              QString::number(info.lastModified().toSecsSinceEpoch()) + ":" +
                  QString::number(info.size()));
    EXPECT_EQ(f.log.lines.first(), "Scanning local KMZ folder: " + f.folder.path());
    EXPECT_EQ(f.log.lines.last(), QStringLiteral("Local missions found: 3."));
    EXPECT_EQ(f.log.count(QStringLiteral("Local mission skipped (not a waypoint mission): ")), 4);
    EXPECT_FALSE(f.library.isScanning());
}

TEST(LocalMissionScan, OversizedFilesAreSkippedWithANote)
{
    QTemporaryDir folder;
    writeMissionFile(folder.path(), "big.kmz", missionKmz(50), minutesAgo(1));
    writeMissionFile(folder.path(), "small.kmz", missionKmz(1), minutesAgo(1));
    const LocalFolderScan scan = scanLocalMissionFolder(folder.path(), missionKmz(1).size());
    ASSERT_EQ(scan.missions.size(), 1);
    EXPECT_EQ(scan.missions.first().name, QStringLiteral("small.kmz"));
    EXPECT_EQ(scan.skippedNotes, QStringList{"Local mission skipped (larger than 0 MiB): big.kmz"});
}

TEST(LocalMissionScan, BlankAfterTheCommaCountsZeroButIsFlagged)
{
    QTemporaryDir folder;
    const QByteArray blank =
        makeKmz(wpmlDocument(placemark("8.54, 47.37") + placemark("8.55, 47.38")));
    const QByteArray tight = makeKmz(wpmlDocument(placemark("8.54,47.37")));
    const QByteArray none = makeKmz(wpmlDocument(QByteArray()));
    writeMissionFile(folder.path(), "blank.kmz", blank, minutesAgo(1));
    writeMissionFile(folder.path(), "tight.kmz", tight, minutesAgo(2));
    writeMissionFile(folder.path(), "none.kmz", none, minutesAgo(3));
    const LocalFolderScan scan = scanLocalMissionFolder(folder.path());
    ASSERT_EQ(scan.missions.size(), 3);
    EXPECT_EQ(scan.missions[0].waypointCount, 0);
    EXPECT_TRUE(scan.missions[0].coordinatesUnreadable);
    EXPECT_EQ(scan.missions[1].waypointCount, 1);
    EXPECT_FALSE(scan.missions[1].coordinatesUnreadable);
    EXPECT_EQ(scan.missions[2].waypointCount, 0);
    EXPECT_FALSE(scan.missions[2].coordinatesUnreadable);
}

TEST(LocalLibrary, SelectionSurvivesARescanAndAChangedFileLosesItsPreview)
{
    LibraryFixture f;
    const QString older = f.add("older.kmz", 20);
    f.add("newer.kmz", 10);
    f.scan();
    f.library.selectMission(older);
    const LocalMission olderMission = f.library.selectedMission().value();
    EXPECT_EQ(awaitPreview(f.previews.loadLocalPreview(olderMission)), QByteArray("png:older.kmz"));
    EXPECT_TRUE(f.previews.cachedPreview(older).has_value());

    f.add("older.kmz", 5, 9);
    f.scan();
    EXPECT_EQ(f.library.selectedMission()->path, older);
    EXPECT_EQ(f.library.selectedMission()->waypointCount, 9);
    EXPECT_EQ(f.names().first(), QStringLiteral("older.kmz"));
    EXPECT_FALSE(f.previews.cachedPreview(older).has_value());
}

// A file whose reading runs past its budget is left out and its reader told to stop, while
// the others fill the list as each is read.
TEST(LocalLibrary, ASlowFileIsLeftOutWithoutHoldingBackTheOthers)
{
    LibraryFixture f;
    f.add("new.kmz", 10);
    const QString slow = f.add("slow.kmz", 20);
    f.add("old.kmz", 30);
    std::atomic<bool> slowStopped{false};
    // The files written above must not start a second scan from the folder watcher meanwhile.
    f.library.setWatchDebounceMs(600000);
    f.library.setFileScanBudgetMs(1000);
    f.library.setFileScanner([&slow, &slowStopped](const QFileInfo &file) {
        if (file.filePath() == slow) {
            // A reader stuck on a hostile file: it ends only when told to stop.
            const QDeadlineTimer giveUp(60000);
            while (!workInterruptionRequested() && !giveUp.hasExpired())
                QThread::msleep(5);
            slowStopped = workInterruptionRequested();
            throwIfWorkInterrupted();
        }
        return scanLocalMissionFile(file);
    });
    QStringList events;
    QObject::connect(&f.library, &LocalLibrary::missionsChanged,
                     [&] { events.append("list: " + f.names().join(", ")); });
    QObject::connect(&f.library, &LocalLibrary::logMessage,
                     [&](const QString &line) { events.append(line); });

    f.scan();
    EXPECT_EQ(f.names(), (QStringList{"new.kmz", "old.kmz"}));
    const QString note = QStringLiteral("Local mission skipped (unreadable within 1 s): slow.kmz");
    EXPECT_EQ(f.log.count(note), 1);
    EXPECT_EQ(f.log.lines.last(), QStringLiteral("Local missions found: 2."));
    const qsizetype firstListed = events.indexOf("list: new.kmz");
    EXPECT_GE(firstListed, 0);
    EXPECT_LT(firstListed, events.indexOf(note));
    EXPECT_TRUE(QTest::qWaitFor([&] { return slowStopped.load(); }, 10000));
}

TEST(LocalLibrary, AMissingFolderEmptiesTheList)
{
    LibraryFixture f;
    f.add("a.kmz", 1);
    f.scan();
    const QString gone = f.folder.path();
    f.folder.remove();
    f.scan();
    EXPECT_TRUE(f.library.missions().isEmpty());
    EXPECT_EQ(f.log.count("Local folder does not exist: " + gone), 1);
}

TEST(LocalLibrary, BrowsePersistsTheFolderAndScansIt)
{
    LibraryFixture f;
    QTemporaryDir other;
    writeMissionFile(other.path(), "x.kmz", missionKmz(3), minutesAgo(1));
    f.prompts.folders.enqueue(QString());
    runTask(f.library.browseLocalFolder(QStringLiteral("Pick")));
    EXPECT_EQ(f.library.folderPath(), f.folder.path());
    EXPECT_FALSE(f.library.readPersistedFolder());

    f.prompts.folders.enqueue(other.path() + "  ");
    runTask(f.library.browseLocalFolder(QStringLiteral("Pick")));
    EXPECT_EQ(f.library.readPersistedFolder(), other.path());
    EXPECT_EQ(readFile(f.support.path() + "/nested/local_missions_folder_path.txt"),
              other.path().toUtf8());
    EXPECT_EQ(f.names(), QStringList{"x.kmz"});
}

TEST(LocalLibrary, DeletingTheSelectedMissionSelectsTheNewestLeft)
{
    LibraryFixture f;
    const QString a = f.add("a.kmz", 30);
    const QString b = f.add("b.kmz", 20);
    f.add("c.kmz", 10);
    f.scan();
    f.library.selectMission(b);

    f.prompts.answers.enqueue(0); // "No"
    runTask(f.library.deleteLocalMission(*f.library.selectedMission()));
    EXPECT_TRUE(QFileInfo::exists(b));

    f.prompts.answers.enqueue(1); // "Yes"
    runTask(f.library.triggerContextAction(f.library.missions().at(1),
                                           QStringLiteral("delete_local_mission")));
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_EQ(f.names(), (QStringList{"c.kmz", "a.kmz"}));
    EXPECT_EQ(f.library.selectedMission()->name, QStringLiteral("c.kmz"));
    EXPECT_EQ(f.log.count(QStringLiteral("Local mission deleted: b.kmz")), 1);
    ASSERT_EQ(f.prompts.asked.size(), 2);
    const Prompt &question = f.prompts.asked.first();
    EXPECT_EQ(question.title, "Delete local mission?");
    EXPECT_EQ(question.buttons.size(), 2);
    // One large card labelled "Local", filled in while (or after) the question is open.
    ASSERT_EQ(question.previews.size(), 1);
    EXPECT_EQ(question.previews[0].label, "Local");
    ASSERT_NE(question.previews[0].picture, nullptr);
}

TEST(LocalLibrary, PreviewDownloadWritesBesideTheMissionAndReportsFailure)
{
    LibraryFixture f;
    const QString route = f.add("Route.KMZ", 1);
    f.scan();
    const LocalMission mission = f.library.missions().first();
    runTask(f.library.downloadLocalMissionPreview(mission));
    runTask(f.library.downloadLocalMissionPreview(mission));
    EXPECT_EQ(readFile(f.folder.path() + "/Route_preview.png"), QByteArray("png:Route.KMZ"));
    EXPECT_EQ(f.prompts.notices.last().durationMs, 2000);

    f.previews.setAppVersion(std::nullopt);
    runTask(f.library.downloadLocalMissionPreview(mission));
    EXPECT_EQ(f.log.lines.last(),
              QStringLiteral(
                  "Local preview save error: Preview cannot be generated for this local mission"));
    EXPECT_EQ(f.prompts.notices.last().kind, NoticeKind::error);
    Q_UNUSED(route);
}

TEST(LocalLibrary, DroppedKmzFilesAreNumberedAndOthersRefused)
{
    LibraryFixture f;
    f.add("route.kmz", 10);
    QTemporaryDir outside;
    const QString dropped =
        writeMissionFile(outside.path(), "route.kmz", missionKmz(2), minutesAgo(1));
    const QString text = writeFile(outside.path() + "/readme.txt", "x");
    const QStringList first = runTask(f.library.addDroppedFiles({dropped, text}));
    const QStringList second = runTask(f.library.addDroppedFiles({dropped}));
    EXPECT_EQ(first, QStringList{f.folder.path() + "/route (1).kmz"});
    EXPECT_EQ(second, QStringList{f.folder.path() + "/route (2).kmz"});
    EXPECT_EQ(f.library.missions().size(), 3);
    EXPECT_EQ(f.prompts.notices.size(), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("Dropped files refused (not KMZ): readme.txt")), 1);
    EXPECT_EQ(readFile(f.folder.path() + "/route.kmz"), missionKmz(4));
}

TEST(LocalLibrary, AMissionSavedIntoTheFolderAppearsWithoutRefresh)
{
    LibraryFixture f;
    f.library.setWatchDebounceMs(20);
    f.scan();
    EXPECT_TRUE(f.library.missions().isEmpty());
    f.add("planned.kmz", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.library.missions().size() == 1; }, 10000));
}
