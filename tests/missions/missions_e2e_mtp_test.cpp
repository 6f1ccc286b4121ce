// Mission discovery and the mission commands over the fake PowerShell (WPD action script)
// and the fake mtp_courier, whose portable device is a folder.

#include "e2e_support.h"
#include "mtp_fake_device.h"
#include "qt_printers.h"
#include "recording_transport.h"

#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "platform/app_paths.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

// Missions are placed in a folder that plays the phone's storage, and each test picks which helper
// programs work before listing, pulling, sending or restoring them. Setting a fake to fail pushes
// the service or the transport onto its next route, and the courier log, the started script
// actions and the remembered roots show which route was taken. Remote paths begin with "/sdcard"
// and are mapped to the host folder for checking bytes. The closing test does without the fixture
// and uses a plain mounted folder instead.
const QString kMtpPhone = QStringLiteral("Pixel");
const QString kMtpStorage = QStringLiteral("Internal shared storage");
const QString kMtpRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
const QString kMtpTarget = QStringLiteral("2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b");
const QString kMtpOther = QStringLiteral("7E6D5C4B-3A29-4180-9F7E-6D5C4B3A2918");

// Holds a phone with two dated missions, one with a preview and one without. Tests set the fake
// programs' variables first and build the transport from world.options() afterwards, either
// directly or through command().
class MtpMissionsE2eTest : public ::testing::Test, protected PrivateHome {
protected:
    void SetUp() override
    {
        world.addDevice(kMtpPhone);
        world.installCourier();
        device = world.deviceRecord(kMtpPhone);
        // Counts of 7, 10 and 2 keep the old, new and other mission apart in listings and
        // comparisons.
        oldKmz = makeKmz(syntheticWaylines(7));
        newKmz = makeKmz(syntheticWaylines(10));
        put(missionKmzPathIn(kMtpRoot, kMtpTarget), oldKmz);
        // Only the target gets a preview, so the listing must show both a yes and a no.
        put(kMtpRoot + "/map_preview/" + kMtpTarget + "/" + kMtpTarget + ".jpg", "old jpg");
        put(missionKmzPathIn(kMtpRoot, kMtpOther), makeKmz(syntheticWaylines(2)));
        put(kMtpRoot + "/Backup/readme.txt", "not a mission");
        // Set after the writes, which would otherwise renew the times. The target is one day newer
        // and is expected in the first row.
        setMtime(missionKmzPathIn(kMtpRoot, kMtpTarget),
                 QDateTime(QDate(2024, 9, 5), QTime(18, 0)));
        setMtime(missionKmzPathIn(kMtpRoot, kMtpOther), QDateTime(QDate(2024, 9, 4), QTime(18, 0)));
    }

    // Host path of a remote "/sdcard/..." path on the fake phone.
    QString host(const QString &remote) const
    {
        // Swaps the "/sdcard" prefix for the storage name: "/sdcard/DJI/a" becomes "Internal
        // shared storage/DJI/a" inside the phone's folder. The remote path must begin with that
        // prefix, since its length is cut off without a check.
        return world.devicePath(kMtpPhone,
                                kMtpStorage + remote.mid(QStringLiteral("/sdcard").size()));
    }
    void put(const QString &remote, const QByteArray &content) { writeFile(host(remote), content); }
    void setMtime(const QString &remote, const QDateTime &time)
    {
        // The file has to be open for its time to be set, and ReadWrite keeps its content.
        QFile file(host(remote));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(time, QFileDevice::FileModificationTime);
    }
    int courierScans() const
    {
        int scans = 0;
        // The separator after the word is part of the match, so "scan-with-files" runs are not
        // counted as plain scans.
        for (const QString &line : world.courierLog())
            scans += line.startsWith(QLatin1String("scan | ")) ? 1 : 0;
        return scans;
    }

    CommandRun command(const QStringList &arguments)
    {
        // A new transport for each command means that a send or restore cannot lean on what an
        // earlier command kept in memory.
        auto registry = std::make_unique<TransportRegistry>();
        registry->add(ConnectionType::mtp, std::make_unique<MtpTransport>(world.options()));
        return runCliCommand(std::move(registry), arguments);
    }

    FakeWpdWorld world;
    Device device;
    QByteArray oldKmz;
    QByteArray newKmz;
    // Keeps two separate memories used below: "windows" for the batch scan's root and "preferred"
    // for the root found by the folder walk.
    WaypointRootMemory roots;
};

TEST_F(MtpMissionsE2eTest, BatchScanListsDatedMissionsAndRemembersTheRoot)
{
    MtpTransport transport(world.options());
    QStringList log;
    // The lambda writes into log by reference, so log is declared first and outlives the service.
    MissionService service(transport, roots, [&log](const QString &line) { log << line; });
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(device));

    ASSERT_EQ(missions.size(), 2);
    EXPECT_EQ(missions[0].uuid, kMtpTarget);
    EXPECT_EQ(missions[0].kmzPath, missionKmzPathIn(kMtpRoot, kMtpTarget));
    EXPECT_EQ(missions[0].modifiedAt, QDateTime(QDate(2024, 9, 5), QTime(18, 0)));
    EXPECT_EQ(missions[0].previewPath,
              kMtpRoot + "/map_preview/" + kMtpTarget + "/" + kMtpTarget + ".jpg");
    EXPECT_TRUE(missions[0].hasPreview);
    EXPECT_FALSE(missions[1].hasPreview);
    EXPECT_EQ(courierScans(), 1);
    ASSERT_EQ(log.size(), 1);
    // Only the start of the line is compared because a varying duration follows. "2/2" means that
    // both missions found came with a date.
    EXPECT_TRUE(log[0].startsWith("[Windows MTP] batch scan on " + device.id +
                                  " found=2 mtimeReady=2/2 in "))
        << log[0].toStdString();
    EXPECT_EQ(roots.windows.rootFor(device.id), kMtpRoot);
}

TEST_F(MtpMissionsE2eTest, EmptyScanIsRepeatedWithTheDefaultsOnlyAfterARememberedRoot)
{
    // Removing the whole root leaves nothing for any scan to find. With no root remembered there
    // is nothing different to try, so one scan is enough.
    QDir(host(kMtpRoot)).removeRecursively();
    MtpTransport transport(world.options());
    QStringList log;
    MissionService service(transport, roots, [&log](const QString &line) { log << line; });

    EXPECT_TRUE(runTask(service.loadMissionsForDevice(device)).isEmpty());
    EXPECT_EQ(courierScans(), 1);

    // Remembers a folder the phone does not have. The next listing scans with it, finds nothing
    // and scans again with the defaults, so the total goes from 1 to 1 + 2 = 3.
    roots.windows.remember(device.id, QStringLiteral("/sdcard/DJI/waypoint"));
    // Drops the first listing's line, so log[1] is the second line of the second listing.
    log.clear();
    EXPECT_TRUE(runTask(service.loadMissionsForDevice(device)).isEmpty());
    EXPECT_EQ(courierScans(), 3);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].startsWith("[Windows MTP] default rescan on " + device.id + " found=0"))
        << log[1].toStdString();
    // The remembered root led nowhere and must be forgotten, or the next listing would start from
    // it again.
    EXPECT_EQ(roots.windows.rootFor(device.id), QString());
}

TEST_F(MtpMissionsE2eTest, FailingScanFallsBackToTheFolderWalk)
{
    // Both scanners have to fail, the courier's and the script's, as either one could answer for
    // the other. The failure is limited to the script's scan action, so its other actions still
    // serve the folder walk.
    world.setEnv("FAKE_COURIER_SCAN", "fail");
    world.setEnv("FAKE_WPD_MODE", "fail:scan broke");
    world.setEnv("FAKE_WPD_MODE_ACTION", "scan-dji-missions");
    MtpTransport transport(world.options());
    QStringList log;
    MissionService service(transport, roots, [&log](const QString &line) { log << line; });
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(device));

    ASSERT_EQ(missions.size(), 2);
    EXPECT_EQ(missions[0].uuid, kMtpTarget);
    EXPECT_EQ(missions[0].modifiedAt, QDateTime(QDate(2024, 9, 5), QTime(18, 0)));
    // The phone does hold a preview for this mission, but a row from the walk here reports none.
    EXPECT_FALSE(missions[0].hasPreview);
    // The walk's root goes into both memories, so the next batch scan can start from it too.
    EXPECT_EQ(roots.preferred.rootFor(device.id), kMtpRoot);
    EXPECT_EQ(roots.windows.rootFor(device.id), kMtpRoot);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith("[Windows MTP] batch scan failed on " + device.id))
        << log.last().toStdString();
}

TEST_F(MtpMissionsE2eTest, CommandsListPullAndSendInPlace)
{
    CommandRun run = command({"devices"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Looks for the type and ID only and leaves the display name open.
    EXPECT_TRUE(run.out.contains("mtp\t" + device.id + "\t")) << run.out.toStdString();

    run = command({"missions", device.id});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The counts 7 and 2 come from the mission files, and the preview column differs because only
    // the target has one.
    EXPECT_EQ(run.out, kMtpTarget + "\t" + withOffset(QDateTime(QDate(2024, 9, 5), QTime(18, 0))) +
                           "\t7\tyes\t" + missionKmzPathIn(kMtpRoot, kMtpTarget) + "\n" +
                           kMtpOther + "\t" +
                           withOffset(QDateTime(QDate(2024, 9, 4), QTime(18, 0))) + "\t2\tno\t" +
                           missionKmzPathIn(kMtpRoot, kMtpOther) + "\n");

    const QString dir = home.filePath("library");
    // Occupies the plain name, so the pulled mission must be saved with " (1)" instead of
    // replacing the user's file. The preview's own name is free and needs no number.
    writeFile(dir + "/" + kMtpTarget + ".kmz", "kept");
    run = command({"pull", device.id, kMtpTarget, dir, "--preview"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(dir + "/" + kMtpTarget + " (1).kmz"), oldKmz);
    EXPECT_EQ(readFile(dir + "/" + kMtpTarget + "_preview.jpg"), "old jpg");

    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    const QString storage = world.devicePath(kMtpPhone, kMtpStorage);
    // Taken over the whole storage, so the comparison after the send also reveals any extra file
    // left on the phone.
    const QMap<QString, QByteArray> before = snapshot(storage);
    run = command({"send", source, device.id, kMtpTarget});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList expected = {
        "/Android/data/dji.go.v5/files/Waypoint/" + kMtpTarget + "/" + kMtpTarget + ".kmz",
        "/Android/data/dji.go.v5/files/Waypoint/map_preview/" + kMtpTarget + "/" + kMtpTarget +
            ".jpg",
    };
    // Puts the mission first and the preview second, as "2" sorts before "m"; the image check
    // below relies on expected[1] being the preview.
    expected.sort();
    EXPECT_EQ(changedFiles(before, snapshot(storage)), expected);
    EXPECT_EQ(readFile(host(missionKmzPathIn(kMtpRoot, kMtpTarget))), newKmz);
    // The old preview was text, so decoding to this size shows that a new picture replaced it.
    EXPECT_EQ(QImage(storage + expected[1], "JPEG").size(), QSize(1200, 900));
    EXPECT_TRUE(
        QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());

    // Cuts the folder out of the first output line. If the marker is missing the result is empty,
    // and the fatal check below ends the test before any path is built from it.
    const QString backupFolder = run.out.section('\n', 0, 0).section(" saved to ", 1);
    ASSERT_TRUE(backupFolder.startsWith(appSupportFolder() + "/backups/mtp-wpd_"))
        << run.out.toStdString();
    EXPECT_EQ(readFile(backupFolder + "/" + kMtpTarget + ".kmz"), oldKmz);
    EXPECT_EQ(readFile(backupFolder + "/" + kMtpTarget + ".jpg"), "old jpg");
    run = command({"restore", device.id, kMtpTarget, backupFolder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(host(missionKmzPathIn(kMtpRoot, kMtpTarget))), oldKmz);
}

// A Linux desktop without GVFS's MTP mounts and without PowerShell: the same phone is
// found, scanned and overwritten through mtp_courier alone (libmtp).
TEST_F(MtpMissionsE2eTest, ALibmtpOnlyPhoneIsListedScannedAndSentThroughTheCourier)
{
    // Rules out the PowerShell route, which leaves the courier as the one way to reach the phone.
    world.setEnv("FAKE_WPD_PROBE", "fail");
    // The fake courier plays the device of serial "Pixel" with the "Pixel" folder.
    world.setEnv("FAKE_COURIER_DEVICES",
                 R"([{"location":"001/007","vendorId":"18d1","productId":"4ee1",)"
                 R"("vendor":"Google","product":"Pixel 7","serial":"Pixel",)"
                 R"("friendlyName":"Pilot's Pixel","storages":["Internal shared storage"],)"
                 R"("opened":true}])");
    // The serial becomes the ID "mtp-lib:Pixel", and the friendly name, not the product name, is
    // shown after "MTP".
    CommandRun run = command({"devices"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "mtp\tmtp-lib:Pixel\tMTP Pilot's Pixel\n");

    run = command({"missions", "mtp-lib:Pixel"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(kMtpTarget + "\t")) << run.out.toStdString();

    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    run = command({"send", source, "mtp-lib:Pixel", kMtpTarget});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(host(missionKmzPathIn(kMtpRoot, kMtpTarget))), newKmz);
    // No script action was started, so the courier did the listing, the scan and the write.
    EXPECT_TRUE(world.startedActions().isEmpty());
    // Matches courier lines with the mission path as a middle field; exactly one means that the
    // file was written in a single attempt.
    const QStringList overwrites =
        world.courierLog().filter("Pixel | " + missionKmzPathIn(kMtpRoot, kMtpTarget) + " | ");
    EXPECT_EQ(overwrites.size(), 1) << world.courierLog().join('\n').toStdString();
}

// Faults of the WPD action script (mtp_courier refuses to overwrite, so the script
// writes): whatever happens, the phone keeps a whole mission.
TEST_F(MtpMissionsE2eTest, SendFaultsLeaveAWholeMissionAndAnHonestReport)
{
    struct Case {
        const char *fault;
        const char *message;
        bool backupKept;
    };
    // The push faults harm the write, which is then undone with the backup kept. The pull fault
    // harms the copy meant for the backup, so the send ends early and leaves none.
    const Case cases[] = {
        {"push-half", "device restored to the previous version", true},
        {"push-flip", "device restored to the previous version", true},
        {"pull-truncate", "differs from the device's file", false},
    };
    world.setEnv("FAKE_COURIER_OVERWRITE", "fail");
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        // Restores the starting state, as an earlier round's backup would otherwise spoil the
        // check that none is left.
        put(missionKmzPathIn(kMtpRoot, kMtpTarget), oldKmz);
        QDir(appSupportFolder() + "/backups").removeRecursively();
        // The file appears when the fake applies the fault, and its name includes the fault so
        // that each round has its own marker.
        const QString state = home.filePath(QStringLiteral("wpd-fault-") + c.fault);
        ScopedEnv fault("FAKE_WPD_FAULT", c.fault);
        ScopedEnv once("FAKE_WPD_FAULT_STATE", state.toUtf8());

        const CommandRun run = command({"send", source, device.id, kMtpTarget});

        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(state)) << "the fault never fired";
        EXPECT_EQ(readFile(host(missionKmzPathIn(kMtpRoot, kMtpTarget))), oldKmz);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        const QString backupFolder = run.out.section('\n', 0, 0).section(" saved to ", 1);
        // The output names a usable backup folder only when one was kept; in the other case the
        // backups folder itself must hold no files.
        if (c.backupKept)
            EXPECT_EQ(readFile(backupFolder + "/" + kMtpTarget + ".kmz"), oldKmz);
        else
            EXPECT_TRUE(snapshot(appSupportFolder() + "/backups").isEmpty());
        EXPECT_TRUE(
            QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());
    }
}

// A phone the desktop mounted as a folder: the Windows scan cannot see it, the folder walk
// can, with previews and waypoint counts.
TEST(MountedMtpMissionsE2eTest, MissionsAreListedAndSentLikeOnAnyFolder)
{
    // One temporary folder plays the desktop's mounts and the other the user's home, so backups
    // from the send stay out of the real home.
    QTemporaryDir temp;
    QTemporaryDir home;
    ScopedEnv homeEnv{"HOME", home.path().toUtf8()};
    FakeBin noPowerShell; // PATH without pwsh: only mounted storage is looked for
    const QString storage = temp.filePath("media/Pixel");
    // Has no "/sdcard" prefix, because it is joined to the host folder directly; the listing is
    // expected to add the prefix itself.
    const QString root = QStringLiteral("/Android/data/dji.go.v5/files/waypoint");
    const QByteArray oldKmz = makeKmz(syntheticWaylines(4));
    writeFile(storage + missionKmzPathIn(root, kMtpTarget), oldKmz);
    writeFile(storage + root + "/map_preview/" + kMtpTarget + "/" + kMtpTarget + ".png", "old png");
    MtpTransportOptions options;
    // Searches only the test's own folder, and the courier path points to nothing, so no helper
    // program can find the phone. The devices command must still succeed with just the mounted
    // storage.
    options.mountSearchFolders = QStringList{temp.filePath("media")};
    options.courier.candidates = QStringList{temp.filePath("absent/mtp_courier")};
    options.portableDevicesOptional = true;
    // Each command takes ownership of its registry, so a new one is built per call from the same
    // options.
    auto registryWith = [&options] {
        auto registry = std::make_unique<TransportRegistry>();
        registry->add(ConnectionType::mtp, std::make_unique<MtpTransport>(options));
        return registry;
    };

    CommandRun run = runCliCommand(registryWith(), {"devices"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Takes the second tab-separated field: "mtp", then the ID, then the name. The ID is read from
    // the output because it depends on the temporary folder.
    const QString id = run.out.section('\t', 1, 1);
    ASSERT_TRUE(id.startsWith("mtp-fs:")) << run.out.toStdString();

    run = runCliCommand(registryWith(), {"missions", id});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(kMtpTarget + "\t")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("\t4\tyes\t/sdcard" + missionKmzPathIn(root, kMtpTarget) + "\n"))
        << run.out.toStdString();

    const QByteArray newKmz = makeKmz(syntheticWaylines(8));
    const QMap<QString, QByteArray> before = snapshot(storage);
    run = runCliCommand(registryWith(),
                        {"send", writeFile(home.filePath("route.kmz"), newKmz), id, kMtpTarget});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The existing preview is a PNG, so the send must replace it under that name and in that
    // format, not add a JPG beside it.
    QStringList expected = {missionKmzPathIn(root, kMtpTarget),
                            root + "/map_preview/" + kMtpTarget + "/" + kMtpTarget + ".png"};
    // Sorting again leaves the preview at index 1, where the image check picks it up.
    expected.sort();
    EXPECT_EQ(changedFiles(before, snapshot(storage)), expected);
    EXPECT_EQ(readFile(storage + missionKmzPathIn(root, kMtpTarget)), newKmz);
    EXPECT_EQ(QImage(storage + expected[1], "PNG").size(), QSize(1200, 900));
}

} // namespace
