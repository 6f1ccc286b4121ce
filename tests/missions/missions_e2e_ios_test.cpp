// Mission discovery and the mission commands over the fake afcclient, whose iPhone is a
// folder playing DJI Fly's Documents container.

#include "e2e_support.h"
#include "ios_test_support.h"
#include "qt_printers.h"
#include "recording_transport.h"

#include "core/errors.h"
#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "platform/app_paths.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

// Each test puts mission files into a folder that stands for the phone's storage, then lists,
// pulls, sends or restores them and compares the resulting bytes. Some tests drive MissionService
// directly to inspect its rows and counts, while others run whole commands and read their exit
// status and text. SetUp's two missions are the common starting point, and environment variables
// make the fake tool fail on chosen files or transfers. The longest test reads one set of odd
// files in two ways and requires equal answers, so its first half has to finish before the tool is
// switched.
const QString kRoot = QStringLiteral("Documents/wayline_mission");
const QString kTarget = QStringLiteral("6d1f0b2e-4a3c-4b5d-8e6f-7a8b9c0d1e2f");
const QString kOther = QStringLiteral("0c9b8a7d-6e5f-4a3b-9c2d-1e0f9a8b7c6d");

class IosMissionsE2eTest : public IosFakeDeviceTest, protected PrivateHome {
protected:
    void SetUp() override
    {
        // The waypoint counts 6, 11 and 3 all differ, so a count or a byte comparison tells which
        // file was read.
        oldKmz = makeKmz(syntheticWaylines(6));
        newKmz = makeKmz(syntheticWaylines(11));
        putInContainer(missionKmzPathIn(kRoot, kTarget), oldKmz);
        putInContainer(kRoot + "/map_preview/" + kTarget + "/" + kTarget + ".jpg", "old jpg");
        putInContainer(missionKmzPathIn(kRoot, kOther), makeKmz(syntheticWaylines(3)));
        // A folder whose name is no mission UUID sits beside the missions; the listing must still
        // hold exactly two rows.
        putInContainer(kRoot + "/drafts/notes.txt", "not a mission");
        // Dates are set after the writes, since writing a file renews its modification time. The
        // target is two days newer, and the tests rely on that to find it in the first row.
        setMtime(missionKmzPathIn(kRoot, kTarget), QDateTime(QDate(2024, 7, 3), QTime(9, 30)));
        setMtime(missionKmzPathIn(kRoot, kOther), QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    }

    void setMtime(const QString &relative, const QDateTime &time)
    {
        // Qt sets a file time only on an open file, and ReadWrite opens it without truncating, so
        // the mission bytes stay intact. A failing ASSERT leaves this helper only, not the calling
        // test.
        QFile file(containerPath(relative));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    CommandRun command(const QStringList &arguments)
    {
        // Every command gets a new registry and transport built from the current options. Nothing
        // held in a transport object carries over, so a later command sees an earlier one only
        // through what was written to disk.
        auto registry = std::make_unique<TransportRegistry>();
        registry->add(ConnectionType::iosAfc, std::make_unique<IosAfcTransport>(options));
        return runCliCommand(std::move(registry), arguments);
    }

    // Bytes the phone starts with, and the reference for pulls, backups, restores and rollbacks.
    QByteArray oldKmz;
    QByteArray newKmz;
    // Handed to each service of a test, so a root one service learns is there for the next; the
    // fixture object, and with it this memory, is new for each test.
    WaypointRootMemory roots;
};

TEST_F(IosMissionsE2eTest, OneScanListsTheMissionsWithDatesFromTheDevice)
{
    // The recorder sees the calls the service makes through it. The hooks are taken from the bare
    // transport, so the scan goes past the recorder and the empty call lists below stand for the
    // service's own folder work.
    RecordingTransport recording(transport());
    MissionService service(recording, roots, {}, MissionServiceHooks::forTransport(transport()));
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(device()));
    ASSERT_EQ(missions.size(), 2);
    EXPECT_EQ(missions[0].uuid, kTarget);
    EXPECT_EQ(missions[0].modifiedAt, QDateTime(QDate(2024, 7, 3), QTime(9, 30)));
    EXPECT_EQ(missions[0].previewPath, kRoot + "/map_preview/" + kTarget + "/" + kTarget + ".jpg");
    EXPECT_TRUE(missions[0].hasPreview);
    // This listing carries no counts; the 6 is obtained at the end by reading the mission file
    // itself.
    EXPECT_FALSE(missions[0].waypointCount.has_value());
    EXPECT_EQ(missions[1].uuid, kOther);
    // The scan replaced the folder walk: no listing, no existence checks.
    EXPECT_TRUE(recording.pathsOf("listDirectories").isEmpty());
    EXPECT_TRUE(recording.pathsOf("fileExists").isEmpty());
    EXPECT_EQ(roots.preferred.rootFor(device().id), kRoot);
    EXPECT_EQ(runTask(service.loadWaypointCountForMission(device(), missions[0])), 6);
}

TEST_F(IosMissionsE2eTest, PreviewWrittenAsPngIsFoundBehindTheScansJpgName)
{
    // With the JPG gone, only the PNG can supply the bytes, although the listing names the preview
    // with a .jpg ending.
    QFile::remove(containerPath(kRoot + "/map_preview/" + kTarget + "/" + kTarget + ".jpg"));
    putInContainer(kRoot + "/map_preview/" + kTarget + "/" + kTarget + ".png", "png bytes");
    MissionService service(transport(), roots, {});
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(device()));
    // A fatal check, because missions[0] on an empty list would be out of range.
    ASSERT_FALSE(missions.isEmpty());
    EXPECT_EQ(runTask(service.loadPreviewBytes(device(), missions[0])), QByteArray("png bytes"));
}

TEST_F(IosMissionsE2eTest, CommandsListPullAndSendInPlace)
{
    const QString id = device().id;
    CommandRun run = command({"devices"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "iosAfc\t" + id + "\tPilot's iPhone\n");
    run = command({"missions", id});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Columns are UUID, date with offset, waypoint count, preview and path. The second row says
    // yes although SetUp writes no preview for that mission: the scan reports the preview without
    // checking that the file exists.
    EXPECT_EQ(run.out, kTarget + "\t" + withOffset(QDateTime(QDate(2024, 7, 3), QTime(9, 30))) +
                           "\t6\tyes\t" + missionKmzPathIn(kRoot, kTarget) + "\n" + kOther + "\t" +
                           withOffset(QDateTime(QDate(2024, 7, 1), QTime(9, 30))) + "\t3\tyes\t" +
                           missionKmzPathIn(kRoot, kOther) + "\n");

    const QString dir = home.filePath("library");
    // The name is already taken in the library, so the pull has to pick a free one: "<uuid>.kmz"
    // exists, hence "<uuid> (1).kmz".
    writeFile(dir + "/" + kTarget + ".kmz", "kept");
    run = command({"pull", id, kTarget, dir});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(dir + "/" + kTarget + " (1).kmz"), oldKmz);

    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    // Comparing the whole container before and after the send shows any stray file as well, such
    // as a leftover temporary copy or a change to the other mission.
    const QMap<QString, QByteArray> before = snapshot(containerPath());
    run = command({"send", source, id, kTarget});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Snapshot paths start with a slash while containerPath takes them without, which is why
    // mid(1) removes it further down.
    const QString preview = "/" + kRoot + "/map_preview/" + kTarget + "/" + kTarget + ".jpg";
    QStringList expected = {"/" + missionKmzPathIn(kRoot, kTarget), preview};
    expected.sort();
    EXPECT_EQ(changedFiles(before, snapshot(containerPath())), expected);
    EXPECT_EQ(readFile(containerPath(missionKmzPathIn(kRoot, kTarget))), newKmz);
    // The old preview was plain text that does not decode, so a size of 1200 by 900 proves that a
    // real JPEG was written. A failed load would give an empty size.
    EXPECT_EQ(QImage(containerPath(preview.mid(1)), "JPEG").size(), QSize(1200, 900));
    EXPECT_TRUE(
        QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());

    // Takes the first output line and keeps what follows the marker: "x saved to /a/b" gives
    // "/a/b". Without the marker the result is empty and the prefix check below stops the test.
    const QString backupFolder = run.out.section('\n', 0, 0).section(" saved to ", 1);
    ASSERT_TRUE(backupFolder.startsWith(appSupportFolder() + "/backups/ios-afc_"))
        << run.out.toStdString();
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".kmz"), oldKmz);
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".jpg"), "old jpg");
    // Feeds the folder printed by the send back into restore, which proves that the backup is
    // usable and not merely present.
    run = command({"restore", id, kTarget, backupFolder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(containerPath(missionKmzPathIn(kRoot, kTarget))), oldKmz);
}

// Debian 12 has no afcclient: the same commands go through our own afc_courier.
TEST_F(IosMissionsE2eTest, WithoutAfcclientOurToolListsScansAndSends)
{
    // Comes before the first command, so every transport built in this test already works without
    // afcclient.
    useOwnToolWithoutAfcclient();
    const QString id = device().id;
    CommandRun run = command({"devices"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "iosAfc\t" + id + "\tPilot's iPhone\n");
    run = command({"missions", id});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(kTarget + "\t")) << run.out.toStdString();

    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    run = command({"send", source, id, kTarget});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(containerPath(missionKmzPathIn(kRoot, kTarget))), newKmz);
}

// Our afc_courier lists and counts every mission in one run of its "missions"; what the
// pilot sees must be what afcclient's listing and one read per mission give.
TEST_F(IosMissionsE2eTest, OneStreamedRunGivesTheListAndCountsOfTheReadsOneByOne)
{
    // One mission folder and the result expected from both ways of reading it. An empty count
    // means that no number can be given, whether or not the read raises.
    struct Case {
        const char *label;
        QString uuid;
        std::optional<QByteArray> kmz; // none: the folder holds no mission file
        std::optional<int> count;
        // Its one read raises (the waypoint task logs that); the stream logs it.
        bool readFails;
    };
    // Order matters: the code below picks the unreadable mission as cases[4] and the oversized one
    // as cases[5].
    const Case cases[] = {
        {"a mission", "1a2b3c4d-0000-4000-8000-000000000001", makeKmz(syntheticWaylines(6)), 6,
         false},
        {"another", "1a2b3c4d-0000-4000-8000-000000000002", makeKmz(syntheticWaylines(3)), 3,
         false},
        {"an empty file", "1a2b3c4d-0000-4000-8000-000000000003", QByteArray(), std::nullopt,
         false},
        {"no mission file", "1a2b3c4d-0000-4000-8000-000000000004", std::nullopt, std::nullopt,
         false},
        {"unreadable", "1a2b3c4d-0000-4000-8000-000000000005", makeKmz(syntheticWaylines(4)),
         std::nullopt, true},
        {"larger than any mission", "1a2b3c4d-0000-4000-8000-000000000006", QByteArray("PK"),
         std::nullopt, false},
        {"not a zip", "1a2b3c4d-0000-4000-8000-000000000007", QByteArray("plain text"),
         std::nullopt, false},
    };
    // Clears SetUp's missions so that the table alone decides what is listed. The drafts file
    // added next is a valid KMZ in a folder without a UUID name and must not appear.
    QDir(containerPath(kRoot)).removeRecursively();
    putInContainer(kRoot + "/drafts/drafts.kmz", makeKmz(syntheticWaylines(2)));
    int day = 1;
    for (const Case &c : cases) {
        const QString kmz = missionKmzPathIn(kRoot, c.uuid);
        // The folder is made even when there is no file, because a mission folder without its KMZ
        // must still give a row.
        QDir().mkpath(containerPath(remoteFolderOf(kmz)));
        if (c.kmz) {
            putInContainer(kmz, *c.kmz);
            // Each file gets its own day, so sorting by date has one possible order. The day
            // advances only for files that exist: the first three get 1 to 3 July, the missing one
            // is skipped and "unreadable" gets 4 July.
            setMtime(kmz, QDateTime(QDate(2024, 7, day++), QTime(9, 30)));
        }
    }
    const QString huge = containerPath(missionKmzPathIn(kRoot, cases[5].uuid));
    // One byte above the limit is the smallest size that must be refused. Resizing renews the
    // modification time, so the date is set again afterwards.
    ASSERT_TRUE(QFile::resize(huge, kMaxMissionFileBytes + 1)); // sparse
    setMtime(missionKmzPathIn(kRoot, cases[5].uuid), QDateTime(QDate(2024, 7, 20), QTime(9, 30)));
    // Stays set to the end of the test, so both ways of reading meet the same refusal.
    ScopedEnv unreadable("FAKE_AFC_UNREADABLE", missionKmzPathIn(kRoot, cases[4].uuid).toUtf8());

    // Results of one way of reading. Only the one-by-one pass fills the failed set; the streamed
    // pass raises nothing per file, so its failure is looked for in the log.
    struct Seen {
        QList<Mission> missions;
        QMap<QString, std::optional<int>> counts;
        QSet<QString> failed;
    };
    // afcclient: the listing, then one read per mission (as the waypoint task reads them).
    Seen oneByOne;
    {
        MissionService service(transport(), roots, {});
        oneByOne.missions = runTask(service.loadMissionsForDevice(device()));
        for (const Mission &mission : std::as_const(oneByOne.missions)) {
            EXPECT_FALSE(mission.waypointCount.has_value()) << mission.uuid.toStdString();
            try {
                oneByOne.counts[mission.uuid] =
                    runTask(service.loadWaypointCountForMission(device(), mission));
            } catch (const VeltoError &) {
                // A raised error and a file without a usable count both end as an empty count; the
                // failed set keeps the two apart.
                oneByOne.counts[mission.uuid] = std::nullopt;
                oneByOne.failed << mission.uuid;
            }
        }
    }
    // Marks where the first pass ends, so the run check at the end covers the streamed pass alone.
    const qsizetype runsBefore = afcRuns().size();

    useOwnToolWithoutAfcclient();
    // Created before the streamed listing, so that the line about the unreadable file falls within
    // what it reports.
    LogTail log;
    IosAfcTransport courier(options);
    Seen streamed;
    MissionService service(courier, roots, {});
    // The rows come as soon as the courier names the missions, before any file is counted.
    QList<QList<Mission>> listedEarly;
    // The callback stores every list it is given, so the size check below proves that it ran
    // exactly once.
    streamed.missions = runTask(service.loadMissionsForDevice(
        device(), true, [&listedEarly](const QList<Mission> &listed) { listedEarly << listed; }));
    for (const Mission &mission : std::as_const(streamed.missions))
        streamed.counts[mission.uuid] = mission.waypointCount;
    ASSERT_EQ(listedEarly.size(), 1);
    QStringList early;
    for (const Mission &mission : std::as_const(listedEarly[0])) {
        early << mission.uuid;
        EXPECT_FALSE(mission.waypointCount) << "the rows come before their counts";
    }
    // Both lists are sorted because only membership matters here; the row order is checked next,
    // against the first pass.
    early.sort();
    QStringList all;
    for (const Case &c : cases)
        all << c.uuid;
    all.sort();
    EXPECT_EQ(early, all);

    ASSERT_EQ(streamed.missions.size(), oneByOne.missions.size());
    // Comparing by index checks the order along with the fields.
    for (qsizetype i = 0; i < streamed.missions.size(); ++i) {
        const Mission &got = streamed.missions[i];
        const Mission &want = oneByOne.missions[i];
        SCOPED_TRACE(want.uuid.toStdString());
        EXPECT_EQ(got.uuid, want.uuid);
        EXPECT_EQ(got.kmzPath, want.kmzPath);
        EXPECT_EQ(got.modifiedAt, want.modifiedAt);
        EXPECT_EQ(got.previewPath, want.previewPath);
        EXPECT_EQ(got.hasPreview, want.hasPreview);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(oneByOne.counts.value(c.uuid), c.count);
        EXPECT_EQ(streamed.counts.value(c.uuid), c.count);
        EXPECT_EQ(oneByOne.failed.contains(c.uuid), c.readFails);
        if (c.readFails) {
            EXPECT_TRUE(
                log.appended().contains(missionKmzPathIn(kRoot, c.uuid) + " could not be read"))
                << log.appended().toStdString();
        }
    }

    // One run read every mission file and its date; nothing was listed, dated or fetched
    // file by file.
    QStringList words;
    // The sixth logged argument holds the tool's command word. value() gives an empty string for a
    // shorter run, where indexing would be out of range.
    for (const QStringList &run : afcRuns().mid(runsBefore))
        words << run.value(5);
    EXPECT_EQ(words, QStringList{"missions"});
    EXPECT_EQ(words.count("missions"), 1) << words.join(' ').toStdString();
    EXPECT_EQ(words.count("get"), 0);
    EXPECT_EQ(words.count("ls"), 0);
    // The big file was never copied, by either way of reading.
    for (const QStringList &run : afcRuns())
        EXPECT_FALSE(run.value(5) == "get" && run.contains(missionKmzPathIn(kRoot, cases[5].uuid)));
}

TEST_F(IosMissionsE2eTest, SendFaultsLeaveAWholeMissionAndAnHonestReport)
{
    struct Case {
        const char *fault;
        int status;
        const char *message;
        bool backupKept;
    };
    // The two put faults damage the write, so the old mission is put back and the backup stays.
    // The get fault spoils the copy read for the backup, so the send stops and keeps no backup.
    const Case cases[] = {
        {"put-half", 1, "device restored to the previous version", true},
        {"put-flip", 1, "device restored to the previous version", true},
        {"get-truncate", 1, "differs from the device's file", false},
    };
    const QString id = device().id;
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        // Each round starts with the old mission and no backups, so a result cannot come from the
        // round before.
        putInContainer(missionKmzPathIn(kRoot, kTarget), oldKmz);
        QDir(appSupportFolder() + "/backups").removeRecursively();
        // The fake's state file shows that the fault fired; without that check, a misspelt fault
        // name could go unnoticed. A separate file per fault keeps the rounds independent.
        const QString state = home.filePath(QStringLiteral("afc-fault-") + c.fault);
        ScopedEnv fault("FAKE_AFC_FAULT", c.fault);
        ScopedEnv once("FAKE_AFC_FAULT_STATE", state.toUtf8());

        const CommandRun run = command({"send", source, id, kTarget});

        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(state)) << "the fault never fired";
        // Holds for every row: whether the write was undone or never begun, the phone ends with
        // the complete old file.
        EXPECT_EQ(readFile(containerPath(missionKmzPathIn(kRoot, kTarget))), oldKmz);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        const QString backupFolder = run.out.section('\n', 0, 0).section(" saved to ", 1);
        if (c.backupKept)
            EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".kmz"), oldKmz);
        else
            EXPECT_TRUE(snapshot(appSupportFolder() + "/backups").isEmpty())
                << "a partial backup was left behind";
        EXPECT_TRUE(
            QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());
    }
}

} // namespace
