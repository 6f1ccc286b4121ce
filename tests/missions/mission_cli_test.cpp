// The mission commands of veltolink-cli over in-memory devices of every kind.

#include "e2e_support.h"
#include "memory_transport.h"
#include "qt_printers.h"

#include "cli/cli_command.h"
#include "kmz_fixtures.h"
#include "missions/download_path.h"
#include "missions/mission.h"
#include "missions/mission_backup.h"
#include "platform/app_paths.h"
#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

// Runs the commands missions, pull, send, restore and devices in-process against three fake
// devices, one per connection kind. The fixture registers the transports in one CliContext and
// keeps raw pointers to them, so a test seeds a device, runs a command and then inspects exit
// status, output, recorded calls and stored bytes. HOME and TMPDIR point into temporary folders,
// which lets the tests examine backups and staging folders on the real file system. Two plain
// tests at the start cover the naming of downloads and of backup folders. State carries over
// between commands within a test, and several tests depend on that.
const QString kAndroidRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kIosMissionRoot = QStringLiteral("Documents/wayline_mission");
const QString kOld = QStringLiteral("11111111-2222-4333-8444-555555555555");
const QString kNew = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");

// A fresh set of devices, folders and streams for each test. The member order matters: the
// environment variables are set from folders declared before them, and the context refers to
// streams that must already exist. Destruction runs in reverse, so the context goes first and the
// folders last.
class MissionCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        auto registry = std::make_unique<TransportRegistry>();
        auto add = [&registry](ConnectionType kind, const QString &id) {
            auto transport = std::make_unique<MemoryTransport>();
            transport->devices = {Device{id, QStringLiteral("Device ") + id, kind}};
            // The raw pointer is taken before the move. The transport stays at the same heap
            // address when its ownership passes to the registry, so the pointer remains usable as
            // long as the context keeps the registry.
            MemoryTransport *raw = transport.get();
            registry->add(kind, std::move(transport));
            return raw;
        };
        adb = add(ConnectionType::adb, QStringLiteral("SERIAL1"));
        mtp = add(ConnectionType::mtp, QStringLiteral("usb#vid_2ca3&pid_1020"));
        ios = add(ConnectionType::iosAfc, QStringLiteral("00008110-0012"));
        context.setRegistry(std::move(registry));
        // Four waypoints against nine: the two missions differ in their bytes and in the count
        // that the missions command prints.
        oldKmz = makeKmz(syntheticWaylines(4));
        newKmz = makeKmz(syntheticWaylines(9));
    }

    // The context (and what it learnt of the devices' waypoint roots) lives across commands.
    CommandRun run(const QStringList &arguments) { return runCliCommand(context, arguments); }

    // Seeds a mission (mission file, optional preview) in a root of a fake device.
    void seed(MemoryTransport *device, const QString &root, const QString &uuid,
              const QByteArray &kmz, const QDateTime &modified, const QString &previewExt)
    {
        // An invalid date stands for a device that reports none, and an empty previewExt seeds no
        // picture. The preview text contains its extension, so a later check can tell which
        // picture it got back.
        device->addFile(missionKmzPathIn(root, uuid), kmz, modified);
        if (!previewExt.isEmpty())
            device->addFile(root + "/map_preview/" + uuid + "/" + uuid + "." + previewExt,
                            "old preview " + previewExt.toUtf8());
    }

    QString local(const QString &name, const QByteArray &content)
    {
        return writeFile(home.filePath("local/" + name), content);
    }

    QTemporaryDir home;
    // Staging folders go here, so parallel test runs cannot be mistaken for leftovers.
    QTemporaryDir privateTemp;
    velto::test::ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
    ScopedEnv homeEnv{"HOME", home.path().toUtf8()};
    QString outText;
    QString errText;
    QTextStream out{&outText};
    QTextStream err{&errText};
    cli::CliContext context{out, err};
    // Not owned; SetUp points these at the transports held by the registry in the context.
    MemoryTransport *adb = nullptr;
    MemoryTransport *mtp = nullptr;
    MemoryTransport *ios = nullptr;
    QByteArray oldKmz;
    QByteArray newKmz;
};

QStringList stagingFolders()
{
    // QDir::temp() follows TMPDIR, so this looks into the private folder of the running test.
    return QDir::temp().entryList({"veltolink_overwrite_*"}, QDir::Dirs);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The directory iterator promises no order, so the list is sorted before it is compared with
    // an expected one.
    files.sort();
    return files;
}

QStringList callsStartingWith(const MemoryTransport *device, const QString &prefix)
{
    QStringList found;
    for (const QString &call : device->writeCalls()) {
        // The prefix includes the space after the operation, and what remains is the path:
        // "pushFile /sdcard/a" with the prefix "pushFile " gives "/sdcard/a". The calls come from
        // writeCalls(), so reads do not show up, and their order is kept.
        if (call.startsWith(prefix))
            found << call.mid(prefix.size());
    }
    return found;
}

TEST(DownloadPath, ExistingNamesGetTheNextFreeNumber)
{
    QTemporaryDir dir;
    const QString kmz = dir.filePath("U.kmz");
    // A free name comes back unchanged; numbering starts at 1 once the name is taken, and goes on
    // to 2 when " (1)" exists as well.
    EXPECT_EQ(firstFreeDownloadPath(kmz), kmz);
    writeFile(kmz, "x");
    EXPECT_EQ(firstFreeDownloadPath(kmz), dir.filePath("U (1).kmz"));
    writeFile(dir.filePath("U (1).kmz"), "x");
    EXPECT_EQ(firstFreeDownloadPath(kmz), dir.filePath("U (2).kmz"));
    // A dot in a folder name or at the start of the name is not an extension.
    const QString plain = writeFile(dir.filePath("v1.2/README"), "x");
    // Splitting the whole path at its last dot would give "v1 (1).2/README", a file in another
    // folder.
    EXPECT_EQ(firstFreeDownloadPath(plain), dir.filePath("v1.2/README (1)"));
    const QString hidden = writeFile(dir.filePath(".profile"), "x");
    EXPECT_EQ(firstFreeDownloadPath(hidden), dir.filePath(".profile (1)"));
}

TEST(MissionBackupFolder, DeviceIdsCannotLeaveTheBackupsFolder)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2025, 6, 7), QTime(8, 9, 10));
    // The id has backslashes, a question mark and "../..", as a raw folder name could never have
    // on every system. The leading run of four such characters becomes one underscore, and the
    // slash between the dots becomes one too. The dots stay, but without a separator they are just
    // part of a single folder name below the backups folder.
    const Device wpd{"\\\\?\\usb#vid_2ca3&pid_1020#../..", {}, ConnectionType::mtp};
    const QString folder = createMissionBackupFolder(dir.path(), wpd, kOld, when);
    EXPECT_EQ(folder,
              dir.path() + "/_usb_vid_2ca3_pid_1020_.._../" + kOld + "/20250607-080910-000");
    // The same device, mission and time again: the second backup gets a folder of its own instead
    // of mixing with the first.
    EXPECT_EQ(createMissionBackupFolder(dir.path(), wpd, kOld, when), folder + "-2");
}

TEST_F(MissionCliTest, MissionsListsNewestFirstWithCountsOnEveryKind)
{
    struct Case {
        const char *name;
        MemoryTransport *device;
        QString root;
        // Only the MTP folder walk leaves previews unchecked.
        const char *previewShown;
    };
    const Case cases[] = {
        {"adb", adb, kAndroidRoot, "yes"},
        {"mtp", mtp, kAndroidRoot, "no"},
        {"ios", ios, kIosMissionRoot, "yes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The undated mission is seeded first and its id also sorts first, yet it is expected
        // last. Neither insertion order nor name order would pass, and a missing date counts as
        // oldest.
        seed(c.device, c.root, kOld, oldKmz, {}, {});
        seed(c.device, c.root, kNew, newKmz, QDateTime(QDate(2024, 5, 1), QTime(12, 0)), "jpg");
        // A folder whose name is no mission id must add no line to the list.
        c.device->addFolder(c.root + "/not-a-mission");
        const QString id = c.device->devices.first().id;
        const CommandRun result = run({"missions", id});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // The columns are id, time, waypoint count, preview and path, separated by tabs. The
        // expected time goes through withOffset because the offset depends on the time zone of the
        // machine running the test.
        EXPECT_EQ(result.out, kNew + "\t" + withOffset(QDateTime(QDate(2024, 5, 1), QTime(12, 0))) +
                                  "\t9\t" + c.previewShown + "\t" + missionKmzPathIn(c.root, kNew) +
                                  "\n" + kOld + "\tunknown\t4\tno\t" +
                                  missionKmzPathIn(c.root, kOld) + "\n");
    }
}

TEST_F(MissionCliTest, PullNeverReplacesAnExistingFile)
{
    seed(adb, kAndroidRoot, kOld, oldKmz, {}, "jpg");
    const QString dir = home.filePath("pulled");
    // Three identical pulls: the first uses the plain names, the next two add " (1)" and " (2)",
    // and the mission and its preview are numbered alike.
    for (int i = 0; i < 3; ++i) {
        const CommandRun result = run({"pull", "SERIAL1", kOld.toUpper(), dir, "--preview"});
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
    }
    // This is plain character order, in which a space comes before a dot and a dot before an
    // underscore. That is why the numbered copies stand ahead of the first download.
    EXPECT_EQ(
        filesBelow(dir),
        (QStringList{dir + "/" + kOld + " (1).kmz", dir + "/" + kOld + " (2).kmz",
                     dir + "/" + kOld + ".kmz", dir + "/" + kOld + "_preview (1).jpg",
                     dir + "/" + kOld + "_preview (2).jpg", dir + "/" + kOld + "_preview.jpg"}));
    EXPECT_EQ(readFile(dir + "/" + kOld + " (2).kmz"), oldKmz);
    EXPECT_EQ(readFile(dir + "/" + kOld + "_preview.jpg"), "old preview jpg");
    // Pulling may read the device but must not change it.
    EXPECT_TRUE(adb->writeCalls().isEmpty());
}

TEST_F(MissionCliTest, PullWithoutPreviewOnTheDeviceSavesTheKmzAndFails)
{
    seed(ios, kIosMissionRoot, kOld, oldKmz, {}, {});
    const QString dir = home.filePath("pulled");
    const CommandRun result = run({"pull", "00008110-0012", kOld, dir, "--preview"});
    // The missing picture makes the command fail, but the mission already saved is kept, as the
    // last check shows.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Preview not available")) << result.err.toStdString();
    EXPECT_EQ(readFile(dir + "/" + kOld + ".kmz"), oldKmz);
}

TEST_F(MissionCliTest, SendOverwritesInPlaceOnEveryKindAndTheBackupRestoresTheOldMission)
{
    struct Case {
        const char *name;
        MemoryTransport *device;
        QString root;
        QString previewExt;
        QStringList expectedPreviewPushes;
        QStringList expectedDeletes;
    };
    const QString adbPreview = kAndroidRoot + "/map_preview/" + kOld + "/" + kOld;
    // The lists are compared in call order. On ADB the seeded .png is replaced by a .jpg, so
    // pictures under the other extensions and the temp picture are deleted. On iOS the picture is
    // overwritten under its own name and nothing is deleted.
    const Case cases[] = {
        {"adb",
         adb,
         kAndroidRoot,
         "png",
         {adbPreview + ".jpg"},
         {adbPreview + ".jpeg", adbPreview + ".png", kAndroidRoot + "/map_preview/temp/temp.jpg"}},
        {"mtp", mtp, kAndroidRoot, "jpg", {}, {}},
        {"ios",
         ios,
         kIosMissionRoot,
         "png",
         {kIosMissionRoot + "/map_preview/" + kOld + "/" + kOld + ".png"},
         {}},
    };
    const QString source = local("route.kmz", newKmz);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString oldPreviewPath =
            c.root + "/map_preview/" + kOld + "/" + kOld + "." + c.previewExt;
        seed(c.device, c.root, kOld, oldKmz, QDateTime(QDate(2024, 1, 1), QTime(9, 0)),
             c.previewExt);
        // A second mission beside the target, whose bytes are checked again after the send.
        seed(c.device, c.root, kNew, newKmz, QDateTime(QDate(2024, 2, 1), QTime(9, 0)), {});
        const QString id = c.device->devices.first().id;
        const QString kmzPath = missionKmzPathIn(c.root, kOld);

        const CommandRun sent = run({"send", source, id, kOld});
        ASSERT_EQ(sent.status, 0) << sent.err.toStdString();
        EXPECT_EQ(c.device->bytesOf(kmzPath), newKmz);
        QStringList pushes = {kmzPath};
        // The MTP folder walk does not see previews, so none is written there.
        pushes << c.expectedPreviewPushes;
        EXPECT_EQ(callsStartingWith(c.device, "pushFile "), pushes);
        EXPECT_EQ(callsStartingWith(c.device, "deleteFile "), c.expectedDeletes);
        // Both sides are booleans: ADB must have created at least one folder, the other two kinds
        // none.
        EXPECT_EQ(callsStartingWith(c.device, "createDirectory ").isEmpty(), c.device != adb);
        EXPECT_EQ(c.device->bytesOf(missionKmzPathIn(c.root, kNew)), newKmz);

        const QString backupLine = sent.out.section('\n', 0, 0);
        ASSERT_TRUE(backupLine.startsWith("Backup of " + kOld + " saved to "))
            << sent.out.toStdString();
        // Everything after the first separator is taken, so the path stays whole even if it
        // contains the same words again.
        const QString backupFolder = backupLine.section(" saved to ", 1);
        EXPECT_TRUE(backupFolder.startsWith(appSupportFolder() + "/backups/"));
        QStringList expectedBackup = {backupFolder + "/" + kOld + ".kmz"};
        // Appending keeps the list sorted as filesBelow returns it, because both kinds that back
        // up a picture use .png here, which sorts after .kmz. A case with a .jpg would need the
        // opposite order.
        if (c.device != mtp)
            expectedBackup << backupFolder + "/" + kOld + "." + c.previewExt;
        EXPECT_EQ(filesBelow(backupFolder), expectedBackup);
        if (c.device != mtp) {
            EXPECT_EQ(readFile(expectedBackup[1]), "old preview " + c.previewExt.toUtf8());
        }

        // Without a backup argument, restore just lists what is saved for this mission, here the
        // one folder made by the send. With the folder added, as below, it writes to the device.
        const CommandRun listed = run({"restore", id, kOld});
        ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
        EXPECT_EQ(listed.out, QDir::toNativeSeparators(backupFolder) + "\n");

        const CommandRun restored = run({"restore", id, kOld, backupFolder});
        ASSERT_EQ(restored.status, 0) << restored.err.toStdString();
        EXPECT_EQ(c.device->bytesOf(kmzPath), oldKmz);
        // The saved picture goes back where this app writes previews (on ADB always
        // "<uuid>.jpg"); these test bytes are no PNG, so they are written as saved.
        const QString restoredPreview =
            c.device == adb ? c.expectedPreviewPushes.first() : oldPreviewPath;
        if (c.device != mtp) {
            EXPECT_EQ(c.device->bytesOf(restoredPreview), "old preview " + c.previewExt.toUtf8());
        }
        // The restore backed up what it replaced, in a folder of its own.
        EXPECT_EQ(run({"restore", id, kOld}).out.count('\n'), 2);
    }
    EXPECT_TRUE(stagingFolders().isEmpty());
}

// A mission file named to restore is what reaches the device, never another mission of the
// same folder; a folder of several missions is refused instead of guessed at.
TEST_F(MissionCliTest, RestoreSendsExactlyTheNamedFile)
{
    // Two and seven waypoints, so these missions differ from each other and from the four-waypoint
    // one on the device. The file to be restored is "b", since a command that took the first file
    // of the folder would send "a" and be noticed.
    const QByteArray first = makeKmz(syntheticWaylines(2));
    const QByteArray named = makeKmz(syntheticWaylines(7));
    const QString folder = home.filePath("local/several");
    writeFile(folder + "/a.kmz", first);
    writeFile(folder + "/a.jpg", "picture of a");
    writeFile(folder + "/b.kmz", named);
    writeFile(folder + "/b.jpg", "picture of b");
    const QString kmzPath = missionKmzPathIn(kAndroidRoot, kOld);
    const QString previewPath = kAndroidRoot + "/map_preview/" + kOld + "/" + kOld + ".jpg";
    struct Case {
        const char *name;
        QString backup;
        QByteArray expectedKmz; // empty: refused, the device keeps its mission
        QByteArray expectedPreview;
        QString expectedError;
    };
    const Case cases[] = {
        {"named file", folder + "/b.kmz", named, "picture of b", {}},
        {"named file in native form",
         QDir::toNativeSeparators(folder + "/b.kmz"),
         named,
         "picture of b",
         {}},
        {"folder of several missions", folder, {}, {}, "name the one to restore"},
        {"named picture", folder + "/b.jpg", {}, {}, "Not a mission file (.kmz)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop puts the old mission back, because an earlier case may have
        // replaced it. The refused cases need that to show that the device kept its content.
        seed(adb, kAndroidRoot, kOld, oldKmz, {}, "jpg");
        const CommandRun restored = run({"restore", "SERIAL1", kOld, c.backup});
        if (c.expectedKmz.isEmpty()) {
            EXPECT_NE(restored.status, 0);
            EXPECT_TRUE(restored.err.contains(c.expectedError)) << restored.err.toStdString();
            EXPECT_EQ(adb->bytesOf(kmzPath), oldKmz);
            continue;
        }
        ASSERT_EQ(restored.status, 0) << restored.err.toStdString();
        EXPECT_EQ(adb->bytesOf(kmzPath), c.expectedKmz);
        // The picture that shares the base name of the mission file goes along with it: b.kmz
        // brings b.jpg, not a.jpg.
        EXPECT_EQ(adb->bytesOf(previewPath), c.expectedPreview);
    }
}

TEST_F(MissionCliTest, SendReportsEachEndingHonestly)
{
    const QString route = local("route.kmz", newKmz);
    const QString kmzPath = missionKmzPathIn(kAndroidRoot, kOld);
    seed(adb, kAndroidRoot, kOld, oldKmz, {}, "jpg");

    // The fault hits one push, so the send is damaged but the push that puts the old mission back
    // goes through. A flipped byte leaves the size unchanged, so comparing sizes would not find
    // it; the content has to be read back.
    adb->fault = MemoryTransport::Fault::pushFlipsOneByte;
    const CommandRun restored = run({"send", route, "SERIAL1", kOld});
    // Status 1 means the send failed but the device has its old mission again; status 3 further
    // down means that putting it back failed too.
    EXPECT_EQ(restored.status, 1);
    EXPECT_EQ(adb->bytesOf(kmzPath), oldKmz);
    const QString backup = restored.out.section('\n', 0, 0).section(" saved to ", 1);
    // The whole of standard error is compared, which fixes the order of the steps: backup first,
    // then sending, checking and restoring. The backup path is read from standard output, so both
    // streams must name the same folder. Both byte counts are equal because the damage did not
    // change the length.
    EXPECT_EQ(restored.err, "veltolink-cli send: backing up the device's mission...\n"
                            "veltolink-cli send: backup saved to " +
                                QDir::toNativeSeparators(backup) +
                                "\n"
                                "veltolink-cli send: sending...\n"
                                "veltolink-cli send: checking the device's copy...\n"
                                "veltolink-cli send: restoring the previous version...\n"
                                "veltolink-cli send: sending failed: read-back of " +
                                kmzPath + " does not match the mission sent (device holds " +
                                QString::number(newKmz.size()) + " bytes, sent " +
                                QString::number(newKmz.size()) +
                                ")\n"
                                "veltolink-cli send: device restored to the previous version\n");

    // A device that mangles every copy: the backup is the only whole one left.
    adb->pushedContent = [](const QByteArray &sent) {
        return sent.left(sent.size() / 2);
    };
    const CommandRun failed = run({"send", route, "SERIAL1", kOld});
    EXPECT_EQ(failed.status, 3);
    const QString backupFolder = failed.out.section('\n', 0, 0).section(" saved to ", 1);
    EXPECT_TRUE(
        failed.err.endsWith("veltolink-cli send: restore failed; the previous version is at " +
                            QDir::toNativeSeparators(backupFolder + "/" + kOld + ".kmz") + "\n"))
        << failed.err.toStdString();
    // The path in the message must lead to a complete copy of the old mission, as the device no
    // longer holds one.
    EXPECT_EQ(readFile(backupFolder + "/" + kOld + ".kmz"), oldKmz);
    EXPECT_TRUE(stagingFolders().isEmpty());
}

TEST_F(MissionCliTest, SendUploadsTheCheckedBytesEvenWhenTheFileChangesMeanwhile)
{
    seed(adb, kAndroidRoot, kOld, oldKmz, {}, {});
    const QString route = local("-h", newKmz);
    // This runs during the push, after the command has read and checked the file. The source is
    // overwritten at that point while the sent bytes pass through unchanged, so a command that
    // read the file again later would be found out.
    adb->pushedContent = [route](const QByteArray &sent) {
        writeFile(route, "replaced after the check");
        return sent;
    };
    // The current folder belongs to the whole process. It is put back before the first assertion,
    // since a failed ASSERT leaves the test at once and later tests would run in the wrong folder.
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(home.filePath("local"));
    // "--" ends the options, so the file may be named "-h".
    const CommandRun sent = run({"send", "--", "-h", "SERIAL1", kOld});
    QDir::setCurrent(previousFolder);
    ASSERT_EQ(sent.status, 0) << sent.err.toStdString();
    EXPECT_EQ(adb->bytesOf(missionKmzPathIn(kAndroidRoot, kOld)), newKmz);
    // Confirms that the swap really took place; otherwise the check above would prove nothing.
    EXPECT_EQ(readFile(route), "replaced after the check");
}

TEST_F(MissionCliTest, OptionsAndColumnsAreStrict)
{
    // The order of the other commands ("send DEVICE UUID file.kmz") is a usage error that
    // shows the right one, and the device is not asked.
    seed(adb, kAndroidRoot, kOld, oldKmz, {}, {});
    const CommandRun swapped = run({"send", "SERIAL1", kOld, local("route.kmz", newKmz)});
    EXPECT_EQ(swapped.status, 2);
    EXPECT_TRUE(
        swapped.err.contains("(usage: veltolink-cli send [--force] [--] LOCAL.kmz DEVICE UUID)"))
        << swapped.err.toStdString();
    EXPECT_EQ(adb->bytesOf(missionKmzPathIn(kAndroidRoot, kOld)), oldKmz);

    // Status 2 stands for a wrong command line. An option that send does not know is refused, not
    // ignored, so nobody can believe the backup was skipped.
    EXPECT_EQ(run({"send", "--no-backup", "a.kmz", "SERIAL1", kOld}).status, 2);
    const CommandRun unknown = run({"pull", "SERIAL1", kOld, "dir", "--previews"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("unknown option --previews")) << unknown.err.toStdString();
    // The command line is valid but no backup exists yet, so this is an ordinary failure with
    // status 1.
    EXPECT_EQ(run({"restore", "SERIAL1", kOld}).status, 1);

    // A tab or line break in a device name would shift the columns or split the row, so each is
    // printed as a space.
    adb->devices.first().name = "Pilot's\tRC\nPro";
    const CommandRun devices = run({"devices"});
    EXPECT_TRUE(devices.out.contains("adb\tSERIAL1\tPilot's RC Pro\n"))
        << devices.out.toStdString();

    seed(adb, kAndroidRoot, kOld, oldKmz, QDateTime(QDate(2024, 1, 1), QTime(9, 0)), {});
    const CommandRun missions = run({"missions", "SERIAL1"});
    const QString time = missions.out.section('\t', 1, 1);
    // A machine on UTC prints "Z" and others an offset such as "+02:00"; both forms are accepted
    // so the test passes in any time zone.
    EXPECT_TRUE(time.endsWith("Z") || time.contains(QRegularExpression("[+-]\\d\\d:\\d\\d$")))
        << time.toStdString();
}

TEST_F(MissionCliTest, SendRefusesBadInputWithoutTouchingTheDevice)
{
    seed(adb, kAndroidRoot, kOld, oldKmz, {}, "jpg");
    const QString route = local("route.kmz", newKmz);
    struct Case {
        const char *name;
        QStringList arguments;
        const char *message;
    };
    // Each case trips a different check: the content of the file, reading it, finding the device
    // and finding the mission on it.
    const Case cases[] = {
        {"not a mission", {"send", local("notes.kmz", "hello"), "SERIAL1", kOld}, "not a DJI"},
        {"missing file", {"send", home.filePath("nope.kmz"), "SERIAL1", kOld}, "cannot read"},
        {"unknown device", {"send", route, "SERIAL9", kOld}, "no device \"SERIAL9\""},
        {"unknown mission", {"send", route, "SERIAL1", kNew}, "no mission"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        // A single line also means that no progress message came out before the refusal.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
    EXPECT_TRUE(adb->writeCalls().isEmpty());
    EXPECT_EQ(adb->bytesOf(missionKmzPathIn(kAndroidRoot, kOld)), oldKmz);
    // Not even a backup was started, so the input is checked before the first step that writes
    // locally.
    EXPECT_FALSE(QFileInfo::exists(appSupportFolder() + "/backups"));
}

} // namespace
