// Mission discovery and the mission commands over the fake adb, whose device is a folder.

#include "e2e_support.h"
#include "fake_adb_device.h"
#include "qt_printers.h"
#include "recording_transport.h"

#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "platform/app_paths.h"
#include "test_support.h"
#include "transports/adb/adb_mission_stream.h"
#include "transports/adb/adb_root_walk.h"
#include "transports/adb/adb_shell.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

const QString kUpper = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
const QString kLower = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kTarget = QStringLiteral("3c5e2f1a-7b6d-4e8f-9a0b-1c2d3e4f5a6b");
const QString kOther = QStringLiteral("9F8E7D6C-5B4A-4392-8170-6F5E4D3C2B1A");

class AdbMissionsE2eTest : public ::testing::Test, protected PrivateHome {
protected:
    void SetUp() override
    {
        oldKmz = makeKmz(syntheticWaylines(5));
        newKmz = makeKmz(syntheticWaylines(12));
        // DJI Fly on this phone uses the lower-case folder only.
        writeFile(host(missionKmzPathIn(kLower, kTarget)), oldKmz);
        writeFile(host(kLower + "/map_preview/" + kTarget + "/" + kTarget + ".png"), "old png");
        writeFile(host(kLower + "/map_preview/temp/temp.jpg"), "dji temp");
        writeFile(host(missionKmzPathIn(kLower, kOther)), makeKmz(syntheticWaylines(2)));
        writeFile(host(kLower + "/notes/notes.kmz"), oldKmz);
        QDir().mkpath(host(kLower + "/0a1b2c3d-0000-4000-8000-00000000000a"));
        setMtime(missionKmzPathIn(kLower, kTarget), QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
        setMtime(missionKmzPathIn(kLower, kOther), QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
    }

    QString host(const QString &remote) const { return fake.hostPath(remote); }

    void setMtime(const QString &remote, const QDateTime &time)
    {
        QFile file(host(remote));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    // Runs one veltolink-cli command in this process over the fake's transport.
    int runCommand(const QStringList &arguments, QString *outText, QString *errText)
    {
        auto registry = std::make_unique<TransportRegistry>();
        registry->add(ConnectionType::adb,
                      std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
        const CommandRun run = runCliCommand(std::move(registry), arguments);
        *outText += run.out;
        *errText += run.err;
        return run.status;
    }

    FakeAdbDevice fake;
    QByteArray oldKmz;
    QByteArray newKmz;
    WaypointRootMemory roots;
};

TEST_F(AdbMissionsE2eTest, FirstListingWalksUpperThenLowerCaseRootAndTheSecondGoesStraightThere)
{
    RecordingTransport recording(fake.transport());
    MissionService service(recording, roots, {},
                           MissionServiceHooks::forTransport(fake.transport()));
    const Device device = fake.device();

    const QList<Mission> first = runTask(service.loadMissionsForDevice(device));
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].uuid, kTarget);
    EXPECT_EQ(first[0].kmzPath, missionKmzPathIn(kLower, kTarget));
    EXPECT_EQ(first[0].modifiedAt, QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
    EXPECT_EQ(first[0].waypointCount, 5);
    EXPECT_EQ(first[0].previewPath, kLower + "/map_preview/" + kTarget + "/" + kTarget + ".png");
    EXPECT_EQ(first[1].uuid, kOther);
    EXPECT_FALSE(first[1].hasPreview);
    // One listing step for every root, then one streamed read of the root's mission files.
    const QStringList defaults = MissionService::defaultWaypointRoots(ConnectionType::adb);
    EXPECT_EQ(recording.pathsOf("listWaypointRoots"), QStringList{defaults.join(',')});
    EXPECT_EQ(recording.pathsOf("streamMissionFiles"), QStringList{kLower});
    EXPECT_EQ(recording.calls.size(), 2) << recording.calls.join('\n').toStdString();

    recording.calls.clear();
    const QList<Mission> second = runTask(service.loadMissionsForDevice(device));
    EXPECT_EQ(second.size(), 2);
    ASSERT_EQ(recording.pathsOf("listWaypointRoots").size(), 1);
    EXPECT_EQ(recording.pathsOf("listWaypointRoots").first().section(',', 0, 0), kLower);
    EXPECT_EQ(recording.calls.size(), 2) << recording.calls.join('\n').toStdString();
}

// The one-run listing and the walk folder by folder find the same missions, with the same
// dates, previews and counts, in the same order.
TEST_F(AdbMissionsE2eTest, OneRunListingFindsWhatTheFolderWalkFinds)
{
    const QString third = QStringLiteral("5d4c3b2a-1f0e-4d9c-8b7a-6f5e4d3c2b1a");
    writeFile(host(missionKmzPathIn(kLower, third)), makeKmz(syntheticWaylines(3)));
    writeFile(host(kLower + "/map_preview/" + third + "/" + third + ".jpeg"), "jpeg");
    writeFile(host(kLower + "/map_preview/" + third + "/" + third + ".jpg"), "jpg");
    setMtime(missionKmzPathIn(kLower, third), QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
    QDir().mkpath(host(kLower + "/it's \"odd\" $(id)"));

    // Not missions, whatever is read: an empty file, one that is no KMZ.
    const QString empty = QStringLiteral("6e5d4c3b-2a1f-4e0d-9c8b-7a6f5e4d3c2b");
    const QString junk = QStringLiteral("7f6e5d4c-3b2a-4f1e-8d9c-8b7a6f5e4d3c");
    writeFile(host(missionKmzPathIn(kLower, empty)), "");
    writeFile(host(missionKmzPathIn(kLower, junk)), "not a zip");

    const auto listing = [this](bool oneRun) {
        roots = {};
        RecordingTransport recording(fake.transport());
        recording.forwardRootListing = oneRun;
        MissionService service(recording, roots, {},
                               MissionServiceHooks::forTransport(fake.transport()));
        return runTask(service.loadMissionsForDevice(fake.device()));
    };
    const QList<Mission> walked = listing(false);
    ASSERT_EQ(walked.size(), 5);
    const auto sameAsWalked = [&walked](const QList<Mission> &listed) {
        ASSERT_EQ(listed.size(), walked.size());
        for (qsizetype i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(listed[i].uuid, walked[i].uuid);
            EXPECT_EQ(listed[i].kmzPath, walked[i].kmzPath);
            EXPECT_EQ(listed[i].modifiedAt, walked[i].modifiedAt);
            EXPECT_EQ(listed[i].previewPath, walked[i].previewPath);
            EXPECT_EQ(listed[i].hasPreview, walked[i].hasPreview);
            EXPECT_EQ(listed[i].waypointCount, walked[i].waypointCount);
        }
    };
    {
        SCOPED_TRACE("one run and one streamed read");
        const QList<Mission> listed = listing(true);
        sameAsWalked(listed);
        for (const Mission &mission : listed) {
            if (mission.uuid == third) {
                EXPECT_EQ(mission.previewPath,
                          kLower + "/map_preview/" + third + "/" + third + ".jpg");
            }
        }
    }
    {
        // The stream breaks off inside its second file: the rest is read file by file.
        SCOPED_TRACE("a streamed read that breaks off");
        QProcess shell;
        shell.start("/bin/sh",
                    {"-c", adb::missionFilesStreamShellText(adb::shellQuote(host(kLower)))});
        ASSERT_TRUE(shell.waitForFinished(30000));
        const QByteArray stream = shell.readAllStandardOutput();
        const qsizetype listed = stream.indexOf("velto-file ");
        const qsizetype data = stream.indexOf("\nvelto-data\n");
        ASSERT_GE(listed, 0);
        ASSERT_GT(data, listed);
        const qsizetype firstSize =
            stream.mid(listed, stream.indexOf('\n', listed) - listed).split(' ').at(2).toLongLong();
        const qsizetype second = data + qsizetype{sizeof "\nvelto-data\n"} - 1 + firstSize;
        ASSERT_LT(second + 60, stream.indexOf("\nvelto-check\n"));
        fake.answerBytes("SER1", adb::missionFilesStreamShellText(adb::shellQuote(kLower)),
                         stream.left(second + 60));
        sameAsWalked(listing(true));
    }
}

// A device whose shell cannot run the one-run listing still gets its missions listed.
TEST_F(AdbMissionsE2eTest, UnreadableOneRunListingFallsBackToTheFolderWalk)
{
    QStringList quoted;
    for (const QString &root : MissionService::defaultWaypointRoots(ConnectionType::adb)) {
        fake.answer("SER1", adb::waypointRootWalkShellText(adb::shellQuote(root)),
                    "velto-walk 1\nsh: ${d##*/}: bad substitution\n", 1);
        quoted << adb::shellQuote(root);
    }
    fake.answer("SER1", adb::waypointRootsWalkShellText(quoted),
                "velto-walk 1\nsh: ${d##*/}: bad substitution\n", 1);
    RecordingTransport recording(fake.transport());
    MissionService service(recording, roots, {},
                           MissionServiceHooks::forTransport(fake.transport()));
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(fake.device()));
    ASSERT_EQ(missions.size(), 2);
    EXPECT_EQ(missions[0].uuid, kTarget);
    EXPECT_EQ(missions[0].waypointCount, 5);
    EXPECT_EQ(recording.pathsOf("directoryExists"), (QStringList{kUpper, kLower}));
}

TEST_F(AdbMissionsE2eTest, SendWritesOnlyTheMissionFilePreviewAndDjiFlysCachesAndBackupRestores)
{
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    const QMap<QString, QByteArray> before = snapshot(host("/sdcard"));
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);

    QString out;
    QString err;
    ASSERT_EQ(runCommand({"send", source, "SER1", kTarget}, &out, &err), 0) << err.toStdString();

    const QMap<QString, QByteArray> after = snapshot(host("/sdcard"));
    const QString previewFolder =
        "/Android/data/dji.go.v5/files/waypoint/map_preview/" + kTarget + "/";
    QStringList expected = {
        "/Android/data/dji.go.v5/files/waypoint/" + kTarget + "/" + kTarget + ".kmz",
        "/Android/data/dji.go.v5/files/waypoint/map_preview/temp/temp.jpg",
        previewFolder + kTarget + ".jpg",
        previewFolder + kTarget + ".png",
    };
    expected.sort();
    EXPECT_EQ(changedFiles(before, after), expected);
    EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), newKmz);
    const QImage preview(host(kLower + "/map_preview/" + kTarget + "/" + kTarget + ".jpg"), "JPEG");
    EXPECT_EQ(preview.size(), QSize(1200, 900));
    EXPECT_GE(QFileInfo(host(missionKmzPathIn(kLower, kTarget))).lastModified(), started);
    EXPECT_GE(QFileInfo(host(kLower)).lastModified(), started);
    EXPECT_TRUE(
        QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());

    const QString backupFolder = out.section('\n', 0, 0).section(" saved to ", 1);
    ASSERT_TRUE(backupFolder.startsWith(appSupportFolder() + "/backups/SER1/" + kTarget + "/"))
        << out.toStdString();
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".kmz"), oldKmz);
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".png"), "old png");

    out.clear();
    ASSERT_EQ(runCommand({"restore", "SER1", kTarget, backupFolder}, &out, &err), 0)
        << err.toStdString();
    EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), oldKmz);
    // Nothing of the temporary names is left beside the mission.
    EXPECT_EQ(QDir(host(kLower + "/" + kTarget)).entryList(QDir::Files | QDir::Hidden),
              QStringList{kTarget + ".kmz"});
}

TEST_F(AdbMissionsE2eTest, MissionsAndPullThroughTheCommands)
{
    QString out;
    QString err;
    ASSERT_EQ(runCommand({"devices"}, &out, &err), 0) << err.toStdString();
    EXPECT_EQ(out, "adb\tSER1\tPixel 7\n");
    out.clear();
    ASSERT_EQ(runCommand({"missions", "SER1"}, &out, &err), 0) << err.toStdString();
    EXPECT_EQ(out, kTarget + "\t" + withOffset(QDateTime(QDate(2024, 4, 2), QTime(8, 0))) +
                       "\t5\tyes\t" + missionKmzPathIn(kLower, kTarget) + "\n" + kOther + "\t" +
                       withOffset(QDateTime(QDate(2024, 4, 1), QTime(8, 0))) + "\t2\tno\t" +
                       missionKmzPathIn(kLower, kOther) + "\n");

    const QString dir = home.filePath("library");
    writeFile(dir + "/" + kTarget + ".kmz", "a mission the pilot keeps");
    out.clear();
    ASSERT_EQ(runCommand({"pull", "SER1", kTarget, dir, "--preview"}, &out, &err), 0)
        << err.toStdString();
    EXPECT_EQ(readFile(dir + "/" + kTarget + ".kmz"), "a mission the pilot keeps");
    EXPECT_EQ(readFile(dir + "/" + kTarget + " (1).kmz"), oldKmz);
    EXPECT_EQ(readFile(dir + "/" + kTarget + "_preview.jpg"), "old png");
}

TEST_F(AdbMissionsE2eTest, TheInstalledProgramFindsTheFakeAdbOnPath)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_BINARY_DIR "/apps/veltolink-cli"),
                  {QStringLiteral("missions"), QStringLiteral("SER1")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(out.startsWith(
        kTarget + "\t" + withOffset(QDateTime(QDate(2024, 4, 2), QTime(8, 0))) + "\t5\tyes\t"))
        << out.toStdString();
}

} // namespace

namespace {

// The fault table of the safe overwrite over the fake adb, one injected fault per case
// (tests/support/fakes/fake_adb.py, FAKE_ADB_FAULT), each hitting once.
class AdbSendFaultTest : public AdbMissionsE2eTest {};

TEST_F(AdbSendFaultTest, EveryFaultLeavesAWholeMissionAVerifiedBackupAndAnHonestReport)
{
    struct Case {
        const char *fault;
        bool djiRc;
        int status;
        // The mission the device holds afterwards.
        bool holdsNew;
        const char *message;
        bool backupKept;
    };
    const Case cases[] = {
        // Direct pushes (beside the target, then renamed over it).
        {"push-hang", false, 1, false, "device restored to the previous version", true},
        {"push-flip", false, 1, false, "device restored to the previous version", true},
        {"push-empty", false, 1, false, "device restored to the previous version", true},
        {"pull-truncate", false, 1, false, "differs from the device's file", false},
        {"readback-fail", false, 1, false, "device restored to the previous version", true},
        // A broken direct push is redone through the Download folder, which this device
        // then keeps using (the session remembers it), so the next push failing there has
        // no second way and the backup goes back.
        {"push-half", false, 0, true, nullptr, true},
        {"push-fail", false, 1, false, "device restored to the previous version", true},
        // The phone dropped off mid-push: its cause is the report, nobody cancelled.
        {"push-offline", false, 1, false, "device offline", true},
        {"cat-nospace", true, 1, false, "device restored to the previous version", true},
    };
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    const QString missionFolder = kLower + "/" + kTarget;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        writeFile(host(missionKmzPathIn(kLower, kTarget)), oldKmz);
        QDir(appSupportFolder() + "/backups").removeRecursively();
        fake.setListing(c.djiRc ? "SER1\tdevice product:rc model:DJI_RC_Pro_2 device:rc520\n"
                                : "SER1\tdevice usb:1-1 product:p model:Pixel_7 device:panther\n");
        const QString state = fake.scratch(QStringLiteral("fault-") + c.fault);
        ScopedEnv fault("FAKE_ADB_FAULT", c.fault);
        ScopedEnv once("FAKE_ADB_FAULT_STATE", state.toUtf8());

        QString out;
        QString err;
        const int status = runCommand({"send", source, "SER1", kTarget}, &out, &err);

        EXPECT_EQ(status, c.status) << err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(state)) << "the fault never fired";
        EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), c.holdsNew ? newKmz : oldKmz);
        if (c.message) {
            EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        }
        // Nobody pressed cancel in any of these.
        EXPECT_FALSE(err.contains("cancelled")) << err.toStdString();
        const QString backupFolder = out.section('\n', 0, 0).section(" saved to ", 1);
        if (c.backupKept) {
            EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".kmz"), oldKmz) << out.toStdString();
        } else {
            QDirIterator it(appSupportFolder() + "/backups", QDir::Files,
                            QDirIterator::Subdirectories);
            EXPECT_FALSE(it.hasNext()) << "a partial backup was left behind";
        }
        EXPECT_TRUE(
            QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());
        EXPECT_EQ(QDir(host(missionFolder)).entryList(QDir::Files | QDir::Hidden),
                  QStringList{kTarget + ".kmz"});
    }
}

// kill -9 of the program at each kind of step of a send that writes a file (pull, push,
// rename; the fake kills it there, FAKE_ADB_KILL_AT): the device holds the old or the new
// mission whole, every backup is whole, and the next run leaves none of our temporary files
// behind, on the device or on this computer.
TEST_F(AdbMissionsE2eTest, KillNineAtAnyStepOfASendLeavesWholeFilesAndTheNextRunTidiesUp)
{
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    const QString missionFile = host(missionKmzPathIn(kLower, kTarget));
    const QString counter = fake.scratch("calls-counted");
    const auto send = [&](const QString &killAt) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("FAKE_ADB_KILL_COUNTER", counter);
        if (!killAt.isEmpty())
            environment.insert("FAKE_ADB_KILL_AT", killAt);
        QFile::remove(counter);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(cliPath(), {"send", source, "SER1", kTarget});
        EXPECT_TRUE(process.waitForFinished(120000));
        return process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode();
    };
    const auto filesUnder = [](const QString &folder) {
        QStringList paths;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        return paths;
    };
    const auto expectWholeBackups = [&] {
        for (const QString &path : filesUnder(home.filePath("data"))) {
            if (path.endsWith(".kmz")) {
                EXPECT_TRUE(readFile(path) == oldKmz || readFile(path) == newKmz)
                    << path.toStdString();
            }
        }
    };

    // A first send settles what later runs remember (the device's mission folder); the
    // second numbers the calls of a send as every later one makes them.
    ASSERT_EQ(send({}), 0);
    writeFile(missionFile, oldKmz);
    fake.clearCalls();
    ASSERT_EQ(send({}), 0);
    // Every pull and push, and the first rename (the second is the same step for the preview).
    QStringList killPoints;
    bool renamed = false;
    const QList<FakeAdbCall> calls = fake.calls();
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const QStringList &argv = calls[i].argv;
        const bool rename = argv.value(2) == "shell" && argv.value(3).startsWith("mv -f ");
        if (argv.value(2) == "push" || argv.value(2) == "pull" || (rename && !renamed))
            killPoints << QString::number(i + 1);
        renamed = renamed || rename;
    }
    ASSERT_GE(killPoints.size(), 4) << "the backup's pull, two pushes and a rename";

    for (const QString &killAt : std::as_const(killPoints)) {
        SCOPED_TRACE(("killed at call " + killAt).toStdString());
        writeFile(missionFile, oldKmz);
        ASSERT_EQ(send(killAt), -1) << "the program was not killed";
        const QByteArray held = readFile(missionFile);
        EXPECT_TRUE(held == oldKmz || held == newKmz) << held.size() << " bytes";
        expectWholeBackups();

        ASSERT_EQ(send({}), 0);
        EXPECT_EQ(readFile(missionFile), newKmz);
        expectWholeBackups();
        for (const QString &path : filesUnder(fake.hostPath("/sdcard"))) {
            EXPECT_FALSE(QFileInfo(path).fileName().startsWith(".veltolink_push_"))
                << path.toStdString();
        }
        for (const QString &path : filesUnder(home.filePath("data"))) {
            EXPECT_FALSE(path.endsWith(".part")) << path.toStdString();
        }
        EXPECT_TRUE(
            QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());
    }
}

// The installed program, interrupted while the push hangs: the child adb is stopped, the
// previous mission is put back and the program says so.
TEST_F(AdbMissionsE2eTest, SigtermDuringThePushRestoresThePreviousMission)
{
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("FAKE_ADB_FAULT", "push-hang");
    environment.insert("FAKE_ADB_FAULT_STATE", fake.scratch("hang-state"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_BINARY_DIR "/apps/veltolink-cli"),
                  {QStringLiteral("send"), source, QStringLiteral("SER1"), kTarget});
    // The fake marks the fault as fired just before it starts hanging.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(fake.scratch("hang-state")); }, 60000));
    process.terminate();
    // A second signal while the previous mission is put back is ignored: that work must
    // not be cut short (elsewhere a second signal ends the program at once).
    QTest::qWait(100);
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("veltolink-cli send: cancelled\n")) << err.toStdString();
    EXPECT_TRUE(err.endsWith("veltolink-cli send: device restored to the previous version\n"))
        << err.toStdString();
    EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), oldKmz);
    EXPECT_EQ(QDir(host(kLower + "/" + kTarget)).entryList(QDir::Files | QDir::Hidden),
              QStringList{kTarget + ".kmz"});
}

} // namespace
