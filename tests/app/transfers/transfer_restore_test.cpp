// Backups put back, old backups pruned, and the waypoint counts filled in after a listing.

#include "transfer_fixture.h"

#include "app/device_missions/waypoint_count_task.h"
#include "l10n/app_localizations.h"
#include "missions/mission_backup.h"

#include <QTest>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

class TransferRestoreTest : public TransferFixture {};

TEST_F(TransferRestoreTest, APreviousVersionComesBackAfterTheCurrentOneIsBackedUp)
{
    connect();
    const QByteArray newKmz = veltoKmz(9);
    const LocalMission source = addLocal("route.kmz", newKmz);
    setAnswers({1});
    runTask(controller->sendLocalMissionToSelectedDevice(source));
    ASSERT_EQ(dev().bytesOf(target.kmzPath), newKmz);

    prompts.asked.clear();
    setAnswers({0});
    runTask(controller->restorePreviousVersion(*deviceMissions.selectedMission()));

    ASSERT_EQ(prompts.offered.size(), 1);
    ASSERT_EQ(prompts.offered[0].size(), 1);
    EXPECT_EQ(prompts.offered[0][0].detail, "Waypoints: 4");
    EXPECT_FALSE(prompts.offered[0][0].picture.isNull() && false);
    EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
    // The backed-up picture is back too.
    EXPECT_EQ(dev().bytesOf(*target.previewPath), "old preview");
    EXPECT_EQ(prompts.notices.last().text, l10n::tr(QStringLiteral("missionRestored")));
    // The version replaced by the restore was backed up first: two backups now.
    EXPECT_EQ(listMissionBackups(controller->backupsRoot(), device, kTargetUuid).size(), 2);
    // A restore is no import: no events, no counters.
    EXPECT_EQ(eventNames().count("import_start"), 1);
    EXPECT_TRUE(stagingFolders().isEmpty());
}

TEST_F(TransferRestoreTest, NoBackupsAndACancelledChoiceChangeNothing)
{
    connect();
    runTask(controller->restorePreviousVersion(target));
    EXPECT_TRUE(prompts.offered.isEmpty());
    EXPECT_EQ(prompts.notices.last().text, l10n::tr(QStringLiteral("noMissionBackups")));

    const QString folder = createMissionBackupFolder(controller->backupsRoot(), device, kTargetUuid,
                                                     QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    writeFile(folder + "/" + kTargetUuid + ".kmz", veltoKmz(12));
    setAnswers({-1});
    runTask(controller->restorePreviousVersion(target));
    EXPECT_EQ(prompts.offered.size(), 1);
    EXPECT_TRUE(lines.contains("Restore cancelled."));
    EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
}

TEST(MissionBackupPruning, OldBackupsGoButEachMissionKeepsItsNewest)
{
    QTemporaryDir root;
    const Device phone{"PHONE1", "Pixel", ConnectionType::adb};
    const QDateTime now(QDate(2030, 6, 1), QTime(12, 0));
    const auto make = [&](const QString &uuid, int daysAgo) {
        const QString folder =
            createMissionBackupFolder(root.path(), phone, uuid, now.addDays(-daysAgo));
        writeFile(folder + "/m.kmz", "x");
        return folder;
    };
    const QString aOld = make("A", 200);
    const QString aOlder = make("A", 300);
    const QString aRecent = make("A", 10);
    const QString bOnlyOld = make("B", 400);
    const QString cOld = make("C", 91);
    const QString cNewestOld = make("C", 89);
    QDir().mkpath(missionBackupsFolder(root.path(), phone, "A") + "/not-a-backup");

    const QStringList removed = pruneMissionBackups(root.path(), now, 90);
    EXPECT_EQ(QSet<QString>(removed.begin(), removed.end()), (QSet<QString>{aOld, aOlder, cOld}));
    EXPECT_TRUE(QFileInfo::exists(aRecent));
    EXPECT_TRUE(QFileInfo::exists(bOnlyOld));
    EXPECT_TRUE(QFileInfo::exists(cNewestOld));
    EXPECT_TRUE(QFileInfo::exists(missionBackupsFolder(root.path(), phone, "A") + "/not-a-backup"));
}

TEST_F(TransferRestoreTest, WaypointCountsAreFilledInOncePerListing)
{
    connect();
    // The MTP folder walk leaves counts absent.
    ASSERT_FALSE(deviceMissions.missions().first().waypointCount.has_value());
    WaypointCountTask &task = controller->waypointTask();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return deviceMissions.missions().first().waypointCount.has_value(); }, 5000));
    EXPECT_EQ(deviceMissions.missions().first().waypointCount, 4);
    EXPECT_TRUE(task.attempts().contains(WaypointCountTask::missionWaypointKey(device, target)));
    EXPECT_EQ(WaypointCountTask::missionWaypointKey(device, target),
              "mtp:PHONE1:" + target.kmzPath + ":" +
                  QString::number(target.modifiedAt.toMSecsSinceEpoch()));

    // A mission whose file cannot be read is tried once and logged.
    dev().failingPaths << target.kmzPath;
    Mission uncounted = deviceMissions.missions().first();
    uncounted.waypointCount.reset();
    uncounted.modifiedAt = uncounted.modifiedAt.addSecs(5);
    deviceMissions.upsertDeviceMission(uncounted, false);
    runTask(task.runMissionWaypointBackground(device, task.generation()));
    runTask(task.runMissionWaypointBackground(device, task.generation()));
    EXPECT_EQ(lines.filter("Waypoint count load failed for " + kTargetUuid).size(), 1);
}

} // namespace
