/*
 * Exercises the mission listing code end to end against an in-memory device, and checks the pure
 * helpers for roots, paths and scan records on their own. A fixture builds services over one
 * shared transport, one shared root memory and one shared log, so a test can run several services
 * in turn and see what the earlier one left behind. A test first places fake mission files or
 * scripts a scan hook, then runs a task to completion, then checks the returned missions, the
 * recorded transport calls, the remembered roots or the log lines. Because the call record and the
 * root memory build up across calls, tests that compare two listings clear the record in between.
 */
#include "memory_transport.h"
#include "qt_printers.h"

#include "core/errors.h"

#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;
using velto::test::MemoryTransport;
using velto::test::runTask;

namespace {

// Two of these paths differ only in the case of the last folder name. The tests treat them as
// separate folders, so probe order between them is observable.
const QString kV5Upper = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
const QString kV5Lower = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kV4Upper = QStringLiteral("/sdcard/Android/data/dji.go.v4/files/Waypoint");
const QString kUuidA = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000a");
// Upper-case hex on purpose of coverage: tests using this id also exercise folder names whose
// letters are not lower case.
const QString kUuidB = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000B");
const QString kUuidC = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000c");

// Gives a local time in May 2024, at noon unless an hour is passed. A larger day is a newer
// mission, which is what the expected orders below rely on; a day outside 1 to 31 would give an
// invalid date.
QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 0));
}

// A counter that reads the fake KMZ format "waypoints:N".
std::optional<int> countFakeWaypoints(const QByteArray &bytes)
{
    // Content without the prefix has no count, which differs from a count of zero.
    if (!bytes.startsWith("waypoints:"))
        return std::nullopt;
    // The prefix is 10 characters long, so "waypoints:12" leaves "12" and yields 12. Text that is
    // not a number yields 0 here, not an empty optional.
    return bytes.mid(10).toInt();
}

// Keeps the order of the missions, so comparing the result checks sorting and membership at once.
QStringList uuidsOf(const QList<Mission> &missions)
{
    QStringList uuids;
    for (const Mission &mission : missions)
        uuids << mission.uuid;
    return uuids;
}

class MissionServiceTest : public ::testing::Test {
protected:
    // Builds a service over the fixture's transport and root memory, so roots learned by one
    // service are known to the next. The log callback captures the fixture, which must therefore
    // outlive the service. Hooks are taken by value and then moved, leaving the caller's own copy
    // usable for another service.
    MissionService service(MissionServiceHooks hooks = {})
    {
        // The fake counter goes in only when the test brought none, because the files stored here
        // are plain text and not real KMZ archives.
        if (!hooks.countWaypoints)
            hooks.countWaypoints = &countFakeWaypoints;
        return MissionService(
            transport, roots, [this](const QString &line) { logLines << line; }, std::move(hooks));
    }

    // Stores a mission file under its regular path, with content the fake counter can read: 7
    // waypoints become "waypoints:7". Passing {} as the time makes a file without a usable date,
    // which tests use to force the fallback to the folder's date.
    void addMission(const QString &root, const QString &uuid, const QDateTime &modified,
                    int waypoints = 3)
    {
        transport.addFile(missionKmzPathIn(root, uuid),
                          "waypoints:" + QByteArray::number(waypoints), modified);
    }

    // Returns the paths one transport operation was called with, in call order and with repeats
    // kept, so tests can check both probing order and how often a path was asked for.
    QStringList callsOf(const char *operation) const
    {
        QStringList paths;
        // The trailing space ends the operation name, so a longer name that merely begins with the
        // same letters does not match. It also makes the prefix length exactly what must be cut
        // off to leave the path.
        const QString prefix = QString::fromLatin1(operation) + QLatin1Char(' ');
        for (const QString &call : transport.calls) {
            if (call.startsWith(prefix))
                paths << call.mid(prefix.size());
        }
        return paths;
    }

    // GoogleTest builds a new fixture for each test, so files, remembered roots and log lines do
    // not leak from one test to another.
    MemoryTransport transport;
    WaypointRootMemory roots;
    QStringList logLines;
    Device adb{QStringLiteral("SERIAL1"), QStringLiteral("Pixel"), ConnectionType::adb};
    Device mtp{QStringLiteral("\\\\?\\usb#vid_2ca3&pid_0001#x"), QStringLiteral("RC"),
               ConnectionType::mtp};
    Device ios{QStringLiteral("00008101-000A"), QStringLiteral("iPhone"), ConnectionType::iosAfc};
};

TEST(WaypointRootStore, NinthRootPushesOutTheOldest)
{
    WaypointRootStore store;
    // Nine roots go into a list that holds eight: the newest, /root9, is in front and /root1 has
    // dropped off the end.
    for (int i = 1; i <= 9; ++i)
        store.remember(QStringLiteral("dev%1").arg(i), QStringLiteral("/root%1").arg(i));
    EXPECT_EQ(store.priority().size(), 8);
    EXPECT_EQ(store.priority().first(), "/root9");
    EXPECT_FALSE(store.priority().contains("/root1"));
    // Remembering a known root again moves it to the front instead of duplicating it.
    store.remember(QStringLiteral("dev2"), QStringLiteral("/root5"));
    // The device's own entry changes as well: dev2 pointed to /root2 and now points to /root5, a
    // root first learned from another device.
    EXPECT_EQ(store.priority().first(), "/root5");
    EXPECT_EQ(store.priority().count("/root5"), 1);
    EXPECT_EQ(store.rootFor("dev2"), "/root5");
}

TEST(WaypointRootStore, EmptyRootIsIgnoredAndForgetKeepsThePriorityList)
{
    WaypointRootStore store;
    store.remember("dev", "/a");
    // An empty root must not overwrite the good one already stored for the device.
    store.remember("dev", "");
    EXPECT_EQ(store.rootFor("dev"), "/a");
    // Forgetting drops the link between device and root, while /a stays available as a suggestion
    // for other devices.
    store.forget("dev");
    EXPECT_EQ(store.rootFor("dev"), "");
    EXPECT_EQ(store.priority(), QStringList{"/a"});
}

TEST(WaypointRootStore, OrderedRootsPutTheDeviceRootFirstAndListEachRootOnce)
{
    WaypointRootStore store;
    store.remember("other", "/b");
    store.remember("dev", "/a");
    // The priority list is now /c, /a, /b, newest first. For "dev" its own /a moves ahead of /c
    // and /b, then the defaults add /d and /e; the repeated /a and the empty entry vanish. "new"
    // has no root of its own, so its order starts with the priority list unchanged.
    store.remember("other", "/c");
    const QStringList defaults = {"/d", "/a", "", "/e"};
    EXPECT_EQ(store.orderedRoots("dev", defaults), (QStringList{"/a", "/c", "/b", "/d", "/e"}));
    EXPECT_EQ(store.orderedRoots("new", defaults), (QStringList{"/c", "/a", "/b", "/d", "/e"}));
}

TEST(MissionRecord, UuidPatternMatchesWholeNamesOfEitherCase)
{
    struct Case {
        const char *name;
        bool matches;
    };
    // The rejected names are near misses: an added suffix, a leading space, one digit too few and
    // a letter outside hex. They show that the whole name must match, not just a part of it.
    const Case cases[] = {
        {"0a1b2c3d-0000-4000-8000-00000000000a", true},
        {"0A1B2C3D-0000-4000-8000-00000000000A", true},
        {"0a1b2c3d-0000-4000-8000-00000000000a.kmz", false},
        {" 0a1b2c3d-0000-4000-8000-00000000000a", false},
        {"0a1b2c3d-0000-4000-8000-00000000000", false},
        {"0a1b2c3d-0000-4000-8000-00000000000g", false},
        {"map_preview", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isMissionUuid(QString::fromLatin1(c.name)), c.matches) << c.name;
}

TEST(MissionRecord, FolderOfPathKeepsARootSlashPath)
{
    EXPECT_EQ(remoteFolderOf("/sdcard/a/b.kmz"), "/sdcard/a");
    // The only slash is the first character, so cutting there would leave an empty folder; the
    // path comes back whole instead. A name without a slash is also returned unchanged.
    EXPECT_EQ(remoteFolderOf("/sdcard"), "/sdcard");
    EXPECT_EQ(remoteFolderOf("name"), "name");
    EXPECT_EQ(remoteFolderOf("Documents/wayline_mission"), "Documents");
    Mission mission;
    // The waypoint root lies two levels above the mission file: first the file name goes, then the
    // folder named after the mission.
    mission.kmzPath = kV5Lower + "/" + kUuidA + "/" + kUuidA + ".kmz";
    EXPECT_EQ(missionWaypointRoot(mission), kV5Lower);
}

TEST(MissionScanMaps, BecomeMissionsNewestFirstWithTheLaterDuplicateKept)
{
    // Builds one scan record. An empty preview argument is stored as a null value rather than as
    // empty text.
    auto record = [](const QString &uuid, const QVariant &seconds, const QString &preview = {},
                     const QVariant &available = true) {
        MissionScanMap r;
        r["uuid"] = uuid;
        r["missionPath"] = "/r/" + uuid + "/" + uuid + ".kmz";
        r["previewPath"] = preview.isEmpty() ? QVariant() : QVariant(preview);
        r["previewAvailable"] = available;
        r["unixSeconds"] = seconds;
        return r;
    };
    // The first id appears twice, and its later record wins with 5000 seconds and a2.jpg. The
    // entry whose name is not a UUID is dropped even though its 9000 seconds would sort it first.
    QList<MissionScanMap> records = {
        record(kUuidA, 1000, "/p/a.jpg"),
        record(kUuidB, QVariant::fromValue(nullptr), "/p/b.jpg", false),
        record(kUuidA, 5000.0, "/p/a2.jpg"),
        record(kUuidC, QStringLiteral("7000"), ""),
        record(QStringLiteral("not-a-uuid"), 9000),
    };
    // This record has the newest date and repeats an id already in the list. If a record without a
    // mission path were accepted, it would replace the earlier one and lead the result.
    MissionScanMap noPath = record(kUuidB, 9999);
    noPath["missionPath"] = "";
    records << noPath;

    const QList<Mission> missions = missionsFromScanRecords(records);
    ASSERT_EQ(uuidsOf(missions), (QStringList{kUuidA, kUuidB, kUuidC}));
    EXPECT_EQ(missions[0].modifiedAt, QDateTime::fromSecsSinceEpoch(5000));
    EXPECT_EQ(missions[0].previewPath, "/p/a2.jpg");
    EXPECT_TRUE(missions[0].hasPreview);
    EXPECT_FALSE(missions[0].waypointCount.has_value());
    // Null and text dates are unknown; an unavailable or path-less preview is no preview.
    EXPECT_TRUE(isUnknownMissionTime(missions[1].modifiedAt));
    EXPECT_FALSE(missions[1].hasPreview);
    EXPECT_TRUE(isUnknownMissionTime(missions[2].modifiedAt));
    EXPECT_FALSE(missions[2].previewPath.has_value());
    EXPECT_FALSE(missions[2].hasPreview);
}

// A broken tool's seconds (far beyond any calendar) are no date; converting them first
// would be undefined (the sanitizer run catches it).
TEST(MissionScanMaps, SecondsBeyondTheCalendarAreUnknownDates)
{
    struct Case {
        const char *name;
        QVariant seconds;
        bool known;
    };
    // The limits are tested on both sides: 253402300799 is the last second of year 9999 in UTC and
    // still counts as a date, one second more does not. 2^63 is the first value that no longer
    // fits a signed 64-bit integer.
    const Case cases[] = {
        {"1e300", 1e300, false},
        {"-1e300", -1e300, false},
        {"2^63", 9223372036854775808.0, false},
        {"year 10000", 253402300800.0, false},
        {"year 9999", 253402300799.0, true},
        {"2024", 1700000000LL, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MissionScanMap record;
        record["uuid"] = kUuidA;
        record["missionPath"] = "/r/" + kUuidA + "/" + kUuidA + ".kmz";
        record["unixSeconds"] = c.seconds;
        const QList<Mission> missions = missionsFromScanRecords({record});
        ASSERT_EQ(missions.size(), 1);
        EXPECT_EQ(!isUnknownMissionTime(missions[0].modifiedAt), c.known);
    }
}

TEST_F(MissionServiceTest, FirstListingWalksUpperThenLowerCaseRootAndTheSecondGoesStraightThere)
{
    // Only the lower-case root exists, so the walk must get past a missing folder before it finds
    // the mission.
    addMission(kV5Lower, kUuidA, at(1), 7);
    transport.addFile(kV5Lower + "/map_preview/" + kUuidA + "/" + kUuidA + ".png", "png");
    MissionService missions = service();

    const QList<Mission> first = runTask(missions.loadMissionsForDevice(adb));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].kmzPath, kV5Lower + "/" + kUuidA + "/" + kUuidA + ".kmz");
    EXPECT_EQ(first[0].waypointCount, 7);
    EXPECT_EQ(first[0].previewPath, kV5Lower + "/map_preview/" + kUuidA + "/" + kUuidA + ".png");
    EXPECT_TRUE(first[0].hasPreview);
    EXPECT_EQ(callsOf("directoryExists"), (QStringList{kV5Upper, kV5Lower}));

    // Without this the second check would also see the probes of the first listing. The single
    // probe that follows shows that the root was remembered.
    transport.calls.clear();
    runTask(missions.loadMissionsForDevice(adb));
    EXPECT_EQ(callsOf("directoryExists"), QStringList{kV5Lower});
}

TEST_F(MissionServiceTest, OtherDevicesTryTheRecentlySuccessfulRootFirst)
{
    addMission(kV4Upper, kUuidA, at(1));
    runTask(service().loadMissionsForDevice(adb));
    transport.calls.clear();
    // This device has no root of its own yet. The separate service still tries the first device's
    // root before the others because both services share the fixture's root memory.
    const Device other{QStringLiteral("SERIAL2"), {}, ConnectionType::adb};
    runTask(service().loadMissionsForDevice(other));
    EXPECT_EQ(callsOf("directoryExists").first(), kV4Upper);
}

TEST_F(MissionServiceTest, WalkSkipsForeignFoldersAndUuidFoldersWithoutMissionFile)
{
    addMission(kV5Upper, kUuidA, at(3));
    // The folder has a valid UUID name but its KMZ is named differently, so there is no mission
    // file to list. The notes folder has a matching file name but is no UUID.
    transport.addFolder(kV5Upper + "/" + kUuidB);
    transport.addFile(kV5Upper + "/" + kUuidB + "/other.kmz", "waypoints:1");
    transport.addFile(kV5Upper + "/notes/notes.kmz", "waypoints:1");
    addMission(kV5Upper, kUuidC, at(5));

    const QList<Mission> missions = runTask(service().loadMissionsForDevice(adb));
    EXPECT_EQ(uuidsOf(missions), (QStringList{kUuidC, kUuidA}));
}

TEST_F(MissionServiceTest, DatesComeFromFileThenFolderAndUnknownDatesSortLast)
{
    // Three date sources meet here: the first mission has no date anywhere, the second gets day 9
    // from its folder, the third has day 2 on the file itself. Newest first, that gives second,
    // third, first.
    addMission(kV5Upper, kUuidA, {});
    addMission(kV5Upper, kUuidB, {});
    transport.addFolder(kV5Upper + "/" + kUuidB, at(9));
    addMission(kV5Upper, kUuidC, at(2));

    const QList<Mission> missions = runTask(service().loadMissionsForDevice(adb));
    ASSERT_EQ(uuidsOf(missions), (QStringList{kUuidB, kUuidC, kUuidA}));
    EXPECT_EQ(missions[0].modifiedAt, at(9));
    EXPECT_TRUE(isUnknownMissionTime(missions[2].modifiedAt));
    // An unknown date is stored as the epoch, not as an invalid date, which is why it falls behind
    // real dates when sorting newest first.
    EXPECT_EQ(missions[2].modifiedAt.toMSecsSinceEpoch(), 0);
}

TEST_F(MissionServiceTest, PreviewIsTheFirstExistingCandidate)
{
    addMission(kV5Upper, kUuidA, at(1));
    const QString stem = kV5Upper + "/map_preview/" + kUuidA + "/" + kUuidA;
    // Two candidates exist and the .jpeg is expected, so it ranks before .png. The mission is at
    // index 1 below because the other one is a day newer.
    transport.addFile(stem + ".jpeg", "jpeg");
    transport.addFile(stem + ".png", "png");
    addMission(kV5Upper, kUuidB, at(2));

    const QList<Mission> missions = runTask(service().loadMissionsForDevice(adb));
    ASSERT_EQ(missions.size(), 2);
    EXPECT_EQ(missions[1].previewPath, stem + ".jpeg");
    EXPECT_FALSE(missions[0].hasPreview);
    EXPECT_FALSE(missions[0].previewPath.has_value());
}

TEST_F(MissionServiceTest, NoRootAnywhereGivesAnEmptyListAndForgetsTheStaleDeviceRoot)
{
    // Nothing exists under this remembered root or under the defaults, so the listing has to drop
    // it and still return normally.
    roots.preferred.remember(adb.id, "/sdcard/gone");
    const QList<Mission> missions = runTask(service().loadMissionsForDevice(adb));
    EXPECT_TRUE(missions.isEmpty());
    EXPECT_EQ(roots.preferred.rootFor(adb.id), "");
    // The defaults were walked a second time, after the remembered root was dropped.
    EXPECT_EQ(callsOf("directoryExists").count(kV5Upper), 2);
}

TEST_F(MissionServiceTest, GenericListingErrorsReachTheCaller)
{
    addMission(kV5Upper, kUuidA, at(1));
    // The failure hits the root itself, not one mission folder. It must surface as an error, since
    // an empty list would look like a device without missions.
    transport.failingPaths << kV5Upper;
    MissionService missions = service();
    EXPECT_THROW(runTask(missions.loadMissionsForDevice(adb)), RemoteFileError);
}

TEST_F(MissionServiceTest, OneUnreadableMissionFolderIsLoggedAndTheOthersListed)
{
    struct Case {
        const char *name;
        QString failingCall;
        Device device;
        // The bad one is still listed when only its count or date could not be read.
        QStringList expected;
    };
    const QString kmzB = missionKmzPathIn(kV5Upper, kUuidB);
    const QString iosKmzB = missionKmzPathIn(MissionService::kIosWaypointRoot, kUuidB);
    // What fails decides what is lost. On the folder walk, a failed file check, date or preview
    // check drops the mission, while a failed count keeps it without a count. For a scanned iOS
    // mission a failed date keeps the entry, but with an unknown date, so it moves to the end.
    const Case cases[] = {
        {"mission file check", "fileExists " + kmzB, adb, {kUuidC, kUuidA}},
        {"date", "getLastModified " + kmzB, adb, {kUuidC, kUuidA}},
        {"preview check",
         "fileExists " + kV5Upper + "/map_preview/" + kUuidB + "/" + kUuidB + ".jpg",
         adb,
         {kUuidC, kUuidA}},
        {"waypoint count", "readFileBytes " + kmzB, adb, {kUuidC, kUuidB, kUuidA}},
        {"date of a scanned mission", "getLastModified " + iosKmzB, ios, {kUuidC, kUuidA, kUuidB}},
    };
    MissionServiceHooks iosScan;
    // The hook is a coroutine lambda without captures, so its running task does not depend on the
    // lambda object staying alive.
    iosScan.scanDjiFlyMissions = [](Device) -> QCoro::Task<QList<MissionScanMap>> {
        QList<MissionScanMap> records;
        for (const QString &uuid : {kUuidA, kUuidB, kUuidC}) {
            MissionScanMap r;
            r["uuid"] = uuid;
            r["missionPath"] = missionKmzPathIn(MissionService::kIosWaypointRoot, uuid);
            // A null date makes the service ask the transport for it, which is the call this case
            // lets fail.
            r["unixSeconds"] = QVariant::fromValue(nullptr);
            records << r;
        }
        co_return records;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Leftover roots would change the probing, leftover failing
        // calls would break later cases, and leftover log lines would spoil the check for exactly
        // one line.
        roots = {};
        transport = MemoryTransport();
        logLines.clear();
        const bool onIos = c.device.connectionType == ConnectionType::iosAfc;
        const QString root = onIos ? MissionService::kIosWaypointRoot : kV5Upper;
        addMission(root, kUuidA, at(3));
        addMission(root, kUuidB, at(4));
        addMission(root, kUuidC, at(5));
        transport.failingCalls << c.failingCall;

        const QList<Mission> missions = runTask(
            service(onIos ? iosScan : MissionServiceHooks{}).loadMissionsForDevice(c.device));
        EXPECT_EQ(uuidsOf(missions), c.expected);
        for (const Mission &mission : missions) {
            if (mission.uuid == kUuidB) {
                // The second mission survives in two cases only: on iOS its date is missing, on
                // Android its waypoint count.
                EXPECT_TRUE(onIos ? isUnknownMissionTime(mission.modifiedAt)
                                  : !mission.waypointCount.has_value());
            }
        }
        ASSERT_EQ(logLines.size(), 1);
        EXPECT_TRUE(logLines[0].contains(root + "/" + kUuidB)) << logLines[0].toStdString();
        EXPECT_TRUE(logLines[0].contains("injected failure")) << logLines[0].toStdString();
    }
}

// A failure that every other folder would meet too still ends the listing at once.
TEST_F(MissionServiceTest, NoAnswerInTimeEndsTheWholeListing)
{
    // Fails only for paths containing the second id and answers normally otherwise. The exception
    // is a command failure with a timeout, a different kind from the injected errors that merely
    // skip one folder.
    struct TimingOutTransport : MemoryTransport {
        QCoro::Task<bool> fileExists(Device device, QString remotePath) override
        {
            if (remotePath.contains(kUuidB))
                throw CommandFailure("adb", {"shell", "[ -f x ]"}, "timed out", 124);
            co_return co_await MemoryTransport::fileExists(device, remotePath);
        }
    };
    TimingOutTransport timingOut;
    timingOut.addFile(missionKmzPathIn(kV5Upper, kUuidA), "waypoints:1", at(1));
    timingOut.addFile(missionKmzPathIn(kV5Upper, kUuidB), "waypoints:1", at(2));
    // Built directly because the fixture's helper is tied to the fixture's own transport. The log
    // callback and the hooks stay empty.
    MissionService missions(timingOut, roots, {}, MissionServiceHooks{});
    EXPECT_THROW(runTask(missions.loadMissionsForDevice(adb)), CommandFailure);
}

TEST_F(MissionServiceTest, IosScanRecordsGetDatesFromTheDeviceAndRememberTheRoot)
{
    const QString root = MissionService::kIosWaypointRoot;
    // The file has no date, so day 4 must come from the folder. The second mission has day 6 on
    // its file, and the third exists only in the scan records, so its date stays unknown and it
    // sorts last.
    addMission(root, kUuidA, {});
    transport.addFolder(root + "/" + kUuidA, at(4));
    addMission(root, kUuidB, at(6));
    MissionServiceHooks hooks;
    hooks.scanDjiFlyMissions = [](Device) -> QCoro::Task<QList<MissionScanMap>> {
        QList<MissionScanMap> records;
        for (const QString &uuid : {kUuidA, kUuidB, kUuidC}) {
            MissionScanMap r;
            r["uuid"] = uuid;
            r["missionPath"] = "Documents/wayline_mission/" + uuid + "/" + uuid + ".kmz";
            r["previewPath"] =
                "Documents/wayline_mission/map_preview/" + uuid + "/" + uuid + ".jpg";
            r["previewAvailable"] = true;
            r["unixSeconds"] = QVariant::fromValue(nullptr);
            records << r;
        }
        co_return records;
    };
    const QList<Mission> missions = runTask(service(hooks).loadMissionsForDevice(ios));
    ASSERT_EQ(uuidsOf(missions), (QStringList{kUuidB, kUuidA, kUuidC}));
    EXPECT_EQ(missions[1].modifiedAt, at(4));
    // Nothing was stored for this mission on the transport; its preview flag comes from the scan
    // record alone.
    EXPECT_TRUE(missions[2].hasPreview);
    EXPECT_EQ(roots.preferred.rootFor(ios.id), root);
    // No folder was listed, so the missions came from the scan and not from the walk.
    EXPECT_TRUE(callsOf("listDirectories").isEmpty());
}

TEST_F(MissionServiceTest, FailingIosScanFallsBackToTheFolderWalk)
{
    addMission(MissionService::kIosWaypointRoot, kUuidA, at(1), 4);
    MissionServiceHooks hooks;
    hooks.scanDjiFlyMissions = [](Device) -> QCoro::Task<QList<MissionScanMap>> {
        throw StateError(QStringLiteral("afcclient crashed"));
        // Never reached, but the co_return turns the lambda into a coroutine. The error therefore
        // travels in the task and is thrown when the task is awaited, not at the call.
        co_return {};
    };
    const QList<Mission> missions = runTask(service(hooks).loadMissionsForDevice(ios));
    ASSERT_EQ(missions.size(), 1);
    EXPECT_EQ(missions[0].waypointCount, 4);
}

// The Windows scan as the tests script it: what each call saw and what it answers.
struct ScriptedWindowsScan {
    QList<QStringList> rootsSeen;
    // Each scan takes one answer from the front. Once they run out, further scans find nothing.
    QList<QList<MissionScanMap>> answers;
    bool fail = false;

    MissionServiceHooks hooks()
    {
        MissionServiceHooks h;
        // This lambda is no coroutine itself; it hands over to the member function, so the task
        // refers to the struct and not to the lambda. The struct must outlive the service that
        // uses the hooks.
        h.scanWindowsDjiMissions = [this](Device, QStringList roots) {
            return scan(roots);
        };
        return h;
    }
    QCoro::Task<QList<MissionScanMap>> scan(QStringList roots)
    {
        // Recorded before the failure check, so a failing scan still counts as a call.
        rootsSeen << roots;
        if (fail)
            throw StateError(QStringLiteral("WPD unavailable"));
        co_return answers.isEmpty() ? QList<MissionScanMap>{} : answers.takeFirst();
    }
};

// Unlike the iOS records above, this one names its waypoint root, and it claims the first preview
// candidate as available without any such file on the transport.
MissionScanMap windowsRecord(const QString &root, const QString &uuid, const QVariant &seconds)
{
    MissionScanMap r;
    r["uuid"] = uuid;
    r["missionPath"] = missionKmzPathIn(root, uuid);
    r["previewPath"] = missionPreviewCandidatesIn(root, uuid).first();
    r["previewAvailable"] = true;
    r["unixSeconds"] = seconds;
    r["waypointRoot"] = root;
    return r;
}

TEST_F(MissionServiceTest, MtpScanThatFindsNothingWithARememberedRootIsRepeatedWithTheDefaults)
{
    roots.windows.remember(mtp.id, "/sdcard/old");
    ScriptedWindowsScan scan;
    // The first scan finds nothing and the second finds one mission. The remembered root leads the
    // first call, while the repeat gets the plain defaults.
    scan.answers = {{}, {windowsRecord(kV5Lower, kUuidA, 1700000000)}};
    const QList<Mission> missions = runTask(service(scan.hooks()).loadMissionsForDevice(mtp));

    ASSERT_EQ(scan.rootsSeen.size(), 2);
    EXPECT_EQ(scan.rootsSeen[0].first(), "/sdcard/old");
    EXPECT_EQ(scan.rootsSeen[1], MissionService::defaultWaypointRoots(ConnectionType::mtp));
    ASSERT_EQ(missions.size(), 1);
    EXPECT_EQ(roots.windows.rootFor(mtp.id), kV5Lower);
    // One line per scan. The pair after mtimeReady counts records with a date against records
    // found: 0/0 for the empty scan, 1/1 for the repeat. With no date missing, no enrichment line
    // follows.
    ASSERT_EQ(logLines.size(), 2);
    EXPECT_TRUE(logLines[0].startsWith("[Windows MTP] batch scan on " + mtp.id +
                                       " found=0 mtimeReady=0/0 in "))
        << logLines[0].toStdString();
    EXPECT_TRUE(logLines[1].startsWith("[Windows MTP] default rescan on " + mtp.id +
                                       " found=1 mtimeReady=1/1 in "))
        << logLines[1].toStdString();
}

TEST_F(MissionServiceTest, MtpScanThatFindsNothingWithTheDefaultRootsIsNotRepeated)
{
    // No answers are scripted, so the scan comes back empty. Nothing is remembered either, so the
    // first call already used the defaults and a repeat would ask the same question again.
    ScriptedWindowsScan scan;
    const QList<Mission> missions = runTask(service(scan.hooks()).loadMissionsForDevice(mtp));
    EXPECT_TRUE(missions.isEmpty());
    EXPECT_EQ(scan.rootsSeen.size(), 1);
    // Default roots in another order are still the defaults.
    QStringList reversed = MissionService::defaultWaypointRoots(ConnectionType::mtp);
    std::reverse(reversed.begin(), reversed.end());
    for (const QString &root : reversed)
        roots.windows.remember(QStringLiteral("elsewhere"), root);
    scan.rootsSeen.clear();
    runTask(service(scan.hooks()).loadMissionsForDevice(mtp));
    EXPECT_EQ(scan.rootsSeen.size(), 1);
}

TEST_F(MissionServiceTest, MtpScanFillsInMissingDatesAndLogsTheEnrichment)
{
    addMission(kV5Upper, kUuidB, at(8));
    ScriptedWindowsScan scan;
    // One record has a date and two do not. Only the second mission exists on the transport, so it
    // gets day 8 of May 2024 and sorts before 1700000000, which lies in November 2023. The third
    // stays unknown.
    scan.answers = {{windowsRecord(kV5Upper, kUuidA, 1700000000),
                     windowsRecord(kV5Upper, kUuidB, QVariant::fromValue(nullptr)),
                     windowsRecord(kV5Upper, kUuidC, QVariant())}};
    const QList<Mission> missions = runTask(service(scan.hooks()).loadMissionsForDevice(mtp));
    ASSERT_EQ(uuidsOf(missions), (QStringList{kUuidB, kUuidA, kUuidC}));
    EXPECT_EQ(missions[0].modifiedAt, at(8));
    EXPECT_TRUE(isUnknownMissionTime(missions[2].modifiedAt));
    ASSERT_EQ(logLines.size(), 2);
    // The ready count is taken before the missing dates are filled in, hence 1/3. The count=3 in
    // the next line is the size of the whole list, not the number of dates that were missing.
    EXPECT_TRUE(logLines[0].contains(" found=3 mtimeReady=1/3 in "));
    EXPECT_TRUE(
        logLines[1].startsWith("[Windows MTP] modified-time enrich on " + mtp.id + " count=3 in "));
}

TEST_F(MissionServiceTest, FailingMtpScanFallsBackToTheFirstExistingDefaultFolder)
{
    addMission(kV4Upper, kUuidC, {});
    // Days 3 and 2 put the folder without a mission file first and this mission second; the one
    // without a date comes last. The preview folder is left out because its name is no UUID.
    addMission(kV4Upper, kUuidA, at(2));
    transport.addFolder(kV4Upper + "/" + kUuidB, at(3)); // no mission file: still listed
    transport.addFolder(kV4Upper + "/map_preview");
    ScriptedWindowsScan scan;
    scan.fail = true;
    const QList<Mission> missions = runTask(service(scan.hooks()).loadMissionsForDevice(mtp));

    ASSERT_EQ(uuidsOf(missions), (QStringList{kUuidB, kUuidA, kUuidC}));
    EXPECT_FALSE(missions[0].hasPreview);
    EXPECT_FALSE(missions[0].waypointCount.has_value());
    EXPECT_EQ(roots.preferred.rootFor(mtp.id), kV4Upper);
    // The fallback stores the root in both memories, so the next Windows scan can start from it
    // too.
    EXPECT_EQ(roots.windows.rootFor(mtp.id), kV4Upper);
    // This fallback opens no mission files, which is why the waypoint counts stay unset.
    EXPECT_TRUE(callsOf("readFileBytes").isEmpty());
}

TEST_F(MissionServiceTest, MountedMtpStorageIsWalkedBecauseTheWindowsScanCannotSeeIt)
{
    addMission(kV5Lower, kUuidA, at(1), 5);
    transport.addFile(missionPreviewCandidatesIn(kV5Lower, kUuidA)[0], "jpg");
    ScriptedWindowsScan scan;
    // The connection type is the same as for the fixture's MTP device, yet the scan hook must not
    // be called. The count of 5 shows that the mission file was read through the transport
    // instead.
    const Device mounted{QStringLiteral("mtp-fs:E:\\"), QStringLiteral("MTP E:"),
                         ConnectionType::mtp};
    const QList<Mission> missions = runTask(service(scan.hooks()).loadMissionsForDevice(mounted));
    ASSERT_EQ(missions.size(), 1);
    EXPECT_TRUE(missions[0].hasPreview);
    EXPECT_EQ(missions[0].waypointCount, 5);
    EXPECT_TRUE(scan.rootsSeen.isEmpty());
}

TEST_F(MissionServiceTest, LoadByUuidTriesTheHintFirstAndRemembersTheRoot)
{
    addMission(kV5Lower, kUuidA, at(1), 9);
    // Only the third candidate exists, so the lookup has to pass over the first two.
    transport.addFile(missionPreviewCandidatesIn(kV5Lower, kUuidA)[2], "png");
    MissionService missions = service();
    const auto mission = runTask(missions.loadMissionByUuid(adb, kUuidA, kV5Lower));
    ASSERT_TRUE(mission.has_value());
    EXPECT_EQ(mission->waypointCount, 9);
    EXPECT_EQ(mission->previewPath, missionPreviewCandidatesIn(kV5Lower, kUuidA)[2]);
    EXPECT_EQ(callsOf("fileExists").first(), missionKmzPathIn(kV5Lower, kUuidA));
    EXPECT_EQ(roots.preferred.rootFor(adb.id), kV5Lower);

    // An unknown id gives an empty result, not an error.
    EXPECT_FALSE(runTask(missions.loadMissionByUuid(adb, kUuidB, {})).has_value());
}

TEST_F(MissionServiceTest, LoadByUuidOnMtpTakesTheFirstRootAsFound)
{
    // The transport holds no files at all, yet a mission comes back. On this device a result is
    // therefore no proof that the file exists, and the preview flag is equally unchecked.
    const auto mission = runTask(service().loadMissionByUuid(mtp, kUuidA, {}));
    ASSERT_TRUE(mission.has_value());
    EXPECT_EQ(mission->kmzPath, missionKmzPathIn(kV5Upper, kUuidA));
    EXPECT_EQ(mission->previewPath, missionPreviewCandidatesIn(kV5Upper, kUuidA).first());
    EXPECT_TRUE(mission->hasPreview);
    EXPECT_FALSE(mission->waypointCount.has_value());
    EXPECT_EQ(roots.windows.rootFor(mtp.id), kV5Upper);
}

TEST_F(MissionServiceTest, PreviewBytesTryOtherExtensionsOnIosOnly)
{
    const QString root = MissionService::kIosWaypointRoot;
    const QStringList candidates = missionPreviewCandidatesIn(root, kUuidA);
    transport.addFile(candidates[2], "png-bytes");
    Mission mission;
    mission.uuid = kUuidA;
    mission.kmzPath = missionKmzPathIn(root, kUuidA);
    // The mission names the first candidate, but only the third exists. On iOS the reads go
    // through all three in order; on adb the same mission gives no bytes.
    mission.previewPath = candidates[0];
    mission.hasPreview = true;
    MissionService missions = service();

    EXPECT_EQ(runTask(missions.loadPreviewBytes(ios, mission)), QByteArray("png-bytes"));
    EXPECT_EQ(callsOf("readFileBytes"), (QStringList{candidates[0], candidates[1], candidates[2]}));
    EXPECT_FALSE(runTask(missions.loadPreviewBytes(adb, mission)).has_value());

    Mission noDot = mission;
    // Without an extension there is nothing to swap for another, so a missing file ends in an
    // empty result.
    noDot.previewPath = root + "/map_preview/preview";
    EXPECT_FALSE(runTask(missions.loadPreviewBytes(ios, noDot)).has_value());
    Mission notBelieved = mission;
    notBelieved.hasPreview = false;
    // Cleared so that the last check covers this call alone: a mission marked as having no preview
    // must not cause any device access.
    transport.calls.clear();
    EXPECT_FALSE(runTask(missions.loadPreviewBytes(ios, notBelieved)).has_value());
    EXPECT_TRUE(transport.calls.isEmpty());
}

TEST_F(MissionServiceTest, KmzBytesCountAndDownloadReadTheMissionFile)
{
    addMission(kV5Upper, kUuidA, at(1), 12);
    Mission mission;
    mission.uuid = kUuidA;
    mission.kmzPath = missionKmzPathIn(kV5Upper, kUuidA);
    MissionService missions = service();
    EXPECT_EQ(runTask(missions.loadMissionKmzBytes(adb, mission)), QByteArray("waypoints:12"));
    // The number comes from the fake counter applied to the same bytes that were read above.
    EXPECT_EQ(runTask(missions.loadWaypointCountForMission(adb, mission)), 12);
    // The directory is removed when this object is destroyed, so the downloaded file has to be
    // checked within the test.
    QTemporaryDir dir;
    runTask(missions.downloadMissionKmz(adb, dir.filePath("out.kmz"), mission));
    EXPECT_EQ(velto::test::readFile(dir.filePath("out.kmz")), QByteArray("waypoints:12"));
    // The changed path points to no file. The count is then empty and the read error does not
    // reach the caller.
    mission.kmzPath += ".missing";
    EXPECT_FALSE(runTask(missions.loadWaypointCountForMission(adb, mission)).has_value());
}

} // namespace
