// AdbTransport's contract operations and push strategy against the fake adb, whose device
// is a folder run through the real /bin/sh.
#include "cli_runner.h"
#include "fake_adb_device.h"

#include "core/command_result.h"
#include "core/errors.h"
#include "transports/adb/adb_friendly_name_probe.h"
#include "transports/adb/adb_shell.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::FakeAdbDevice;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::ScopedEnv;
using velto::test::writeFile;

namespace {

const QString kFiles = QStringLiteral("/sdcard/Android/data/dji.go.v5/files");

QString missionKmz(const QString &folder, const QString &uuid)
{
    return kFiles + QLatin1Char('/') + folder + QLatin1Char('/') + uuid + QLatin1Char('/') + uuid +
           QStringLiteral(".kmz");
}

template <typename T> QString errorOf(QCoro::Task<T> task)
{
    try {
        runTask(std::move(task));
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return {};
}

CommandFailure commandFailureOf(QCoro::Task<void> task)
{
    try {
        runTask(std::move(task));
    } catch (const CommandFailure &failure) {
        return failure;
    }
    ADD_FAILURE() << "no CommandFailure";
    return CommandFailure({}, {}, {}, 0);
}

} // namespace

TEST(AdbTransportListing, ParsedDevicesGetTheirUserGivenNames)
{
    FakeAdbDevice fake;
    fake.setListing(QStringLiteral("R5CR10\tdevice usb:1-1 product:o1s model:SM_G991B device:o1s\n"
                                   "UNAUTH\tunauthorized usb:1-2\n"
                                   "5QNBJ1\tdevice product:rc model:DJI_RC_Pro_2 device:rc520\n"
                                   "PLAIN\tdevice\n"));
    // The first probe prints the placeholder "null": the next one is asked.
    fake.answer(QStringLiteral("R5CR10"), QStringLiteral("settings get global device_name"),
                QStringLiteral("null\n"));
    fake.answer(QStringLiteral("R5CR10"), QStringLiteral("settings get secure bluetooth_name"),
                QStringLiteral("Pilot's Galaxy\n"));
    fake.answer(QStringLiteral("PLAIN"), QStringLiteral("getprop ro.config.marketing_name"),
                QStringLiteral("\n"));

    const QList<Device> devices = runTask(fake.transport().getConnectedDevices());
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices[0].id, QStringLiteral("R5CR10"));
    EXPECT_EQ(devices[0].name, QStringLiteral("Pilot's Galaxy"));
    EXPECT_EQ(devices[1].name, QStringLiteral("DJI RC Pro 2"));
    EXPECT_EQ(devices[2].name, QStringLiteral("PLAIN"));
    for (const Device &device : devices)
        EXPECT_EQ(device.connectionType, ConnectionType::adb);
    EXPECT_TRUE(fake.transport().isDjiRcControllerSerial(QStringLiteral("5QNBJ1")));
    EXPECT_FALSE(fake.transport().isDjiRcControllerSerial(QStringLiteral("R5CR10")));
    EXPECT_TRUE(fake.logLines().contains(
        QStringLiteral("[ADB] friendly name for R5CR10 resolved via \"settings get secure "
                       "bluetooth_name\": Pilot's Galaxy")));
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral(
        "[ADB] detected RC Pro 2 on ADB: serial=5QNBJ1 model=DJI_RC_Pro_2 device=rc520")));

    // The controller set always mirrors the last listing.
    fake.setListing(QStringLiteral("R5CR10\tdevice model:SM_G991B\n"));
    runTask(fake.transport().getConnectedDevices());
    EXPECT_FALSE(fake.transport().isDjiRcControllerSerial(QStringLiteral("5QNBJ1")));
}

TEST(AdbTransportListing, OneRunAsksEveryNameCommandAndOnlyWhatItCannotSettleIsAskedAlone)
{
    const QString serial = QStringLiteral("5QNBJ1");
    const QString probe = adb::friendlyNameProbeShellText();
    const QString global = QStringLiteral("settings get global device_name");
    const QString bluetooth = QStringLiteral("settings get secure bluetooth_name");
    const QString marketing = QStringLiteral("getprop ro.config.marketing_name");
    struct Case {
        const char *name;
        QList<std::tuple<QString, QString, int>> answers;
        QString friendlyName;
        QString resolvedVia; // empty: the listing's name stays
        QStringList shellTexts;
    };
    const Case cases[] = {
        // A DJI RC answers only the last command.
        {"DJI RC",
         {{marketing, QStringLiteral("Hangar RC\n"), 0}},
         QStringLiteral("Hangar RC"),
         marketing,
         {probe}},
        {"answer without a newline",
         {{global, QStringLiteral("Pilot's RC"), 0}},
         QStringLiteral("Pilot's RC"),
         global,
         {probe}},
        {"no name anywhere", {}, QStringLiteral("DJI RC 2"), QString(), {probe}},
        // The device's shell stops at an answer the name rule turns down: the rest is asked
        // one command a run.
        {"error answer",
         {{global, QStringLiteral("error: no service\n"), 0},
          {bluetooth, QStringLiteral("Bluetooth RC\n"), 0}},
         QStringLiteral("Bluetooth RC"),
         bluetooth,
         {probe, bluetooth}},
        {"combined run fails",
         {{probe, QStringLiteral("error: closed\n"), 255},
          {marketing, QStringLiteral("DJI RC 2 Pro\n"), 0}},
         QStringLiteral("DJI RC 2 Pro"),
         marketing,
         {probe, global, bluetooth, QStringLiteral("getprop persist.sys.device_name"), marketing}},
        {"combined run prints something else",
         {{probe, QStringLiteral("/system/bin/sh: syntax error\n"), 0},
          {global, QStringLiteral("Pilot\n"), 0}},
         QStringLiteral("Pilot"),
         global,
         {probe, global}},
    };
    for (const Case &c : cases) {
        FakeAdbDevice fake;
        fake.setListing(serial +
                        QStringLiteral("\tdevice product:rc model:DJI_RC_2 device:rm330\n"));
        for (const auto &[text, output, exitCode] : c.answers)
            fake.answer(serial, text, output, exitCode);
        const QList<Device> devices = runTask(fake.transport().getConnectedDevices());
        ASSERT_EQ(devices.size(), 1) << c.name;
        EXPECT_EQ(devices[0].name, c.friendlyName) << c.name;
        EXPECT_EQ(fake.shellTexts(), c.shellTexts) << c.name;
        const QStringList resolved =
            fake.logLines().filter(QStringLiteral("[ADB] friendly name for "));
        if (c.resolvedVia.isEmpty()) {
            EXPECT_TRUE(resolved.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(resolved, QStringList{QStringLiteral("[ADB] friendly name for ") + serial +
                                        QStringLiteral(" resolved via \"") + c.resolvedVia +
                                        QStringLiteral("\": ") + c.friendlyName})
            << c.name;
    }
}

TEST(AdbTransportListing, AnUnauthorizedPhoneStaysOutButLeavesAHintAndTheListingIsLogged)
{
    FakeAdbDevice fake;
    fake.setListing(
        QStringLiteral("SER1\tdevice usb:1-1 model:Pixel_7\nSER2\tunauthorized usb:1-2\n"));
    const QList<Device> devices = runTask(fake.transport().getConnectedDevices());
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].id, QStringLiteral("SER1"));
    const QStringList hints = fake.transport().connectionHints();
    ASSERT_EQ(hints.size(), 1);
    EXPECT_TRUE(hints[0].startsWith(QStringLiteral("Allow USB debugging on the phone")));
    EXPECT_TRUE(fake.logLines().contains(
        QStringLiteral("[ADB] devices -l: List of devices attached\nSER1\tdevice usb:1-1 "
                       "model:Pixel_7\nSER2\tunauthorized usb:1-2")))
        << fake.logLines().join('\n').toStdString();

    // Accepted on the phone: the next listing has nothing left to explain.
    fake.setListing(QStringLiteral("SER2\tdevice usb:1-2\n"));
    runTask(fake.transport().getConnectedDevices());
    EXPECT_TRUE(fake.transport().connectionHints().isEmpty());
}

TEST(AdbTransportListing, FailingListingRaises)
{
    FakeAdbDevice fake;
    ScopedEnv down("FAKE_ADB_DAEMON_DOWN", "1");
    const QString text = errorOf(fake.transport().getConnectedDevices());
    EXPECT_TRUE(text.contains(QStringLiteral("cannot connect to daemon"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("devices -l"))) << text.toStdString();
}

TEST(AdbTransportFiles, ContractOperationsOverTheDeviceFolder)
{
    FakeAdbDevice fake;
    AdbTransport &adb = fake.transport();
    const Device device = fake.device();
    const QString mission = kFiles + QStringLiteral("/waypoint/U1");

    EXPECT_EQ(runTask(adb.listDirectories(device, kFiles + QStringLiteral("/waypoint"))),
              QStringList());
    EXPECT_FALSE(runTask(adb.directoryExists(device, mission)));
    runTask(adb.createDirectory(device, mission));
    runTask(adb.createDirectory(device, mission));
    runTask(adb.createDirectory(device, kFiles + QStringLiteral("/waypoint/U2")));
    writeFile(fake.hostPath(kFiles + QStringLiteral("/waypoint/loose.txt")), "x");
    QStringList folders =
        runTask(adb.listDirectories(device, kFiles + QStringLiteral("/waypoint")));
    folders.sort();
    EXPECT_EQ(folders, (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
    EXPECT_TRUE(runTask(adb.directoryExists(device, mission)));
    EXPECT_FALSE(runTask(adb.fileExists(device, mission)));

    const QString kmz = mission + QStringLiteral("/U1.kmz");
    // Raw bytes, as a KMZ holds them: NUL, CR LF and invalid UTF-8 must come through.
    const QByteArray zip("PK\x03\x04\x00\xff\r\nmission", 15);
    writeFile(fake.hostPath(kmz), zip);
    EXPECT_TRUE(runTask(adb.fileExists(device, kmz)));
    EXPECT_FALSE(runTask(adb.directoryExists(device, kmz)));
    EXPECT_EQ(runTask(adb.readFileBytes(device, kmz)), zip);

    const QString local = fake.scratch(QStringLiteral("pulled.kmz"));
    writeFile(local, "old and longer");
    runTask(adb.pullFile(device, local, kmz));
    EXPECT_EQ(readFile(local), zip);

    QFile file(fake.hostPath(kmz));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1600000000);
    ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(runTask(adb.getLastModified(device, kmz)), past);
    EXPECT_EQ(runTask(adb.getLastModified(device, kmz))->timeSpec(), Qt::LocalTime);
    runTask(adb.setFileModifiedNow(device, kmz));
    EXPECT_GT(QFileInfo(fake.hostPath(kmz)).lastModified(), past.addSecs(3600));

    runTask(adb.deleteFile(device, kmz));
    EXPECT_FALSE(QFileInfo::exists(fake.hostPath(kmz)));
}

TEST(AdbTransportFiles, MissingOrEmptyPathsAreNotErrors)
{
    FakeAdbDevice fake;
    AdbTransport &adb = fake.transport();
    const Device device = fake.device();
    const QString missing = kFiles + QStringLiteral("/waypoint/NONE/NONE.kmz");
    const QString empty = QStringLiteral("/sdcard/Download/empty.kmz");
    writeFile(fake.hostPath(empty), "");

    EXPECT_EQ(runTask(adb.readFileBytes(device, missing)), std::nullopt);
    EXPECT_EQ(runTask(adb.readFileBytes(device, empty)), std::nullopt);
    EXPECT_EQ(runTask(adb.getLastModified(device, missing)), std::nullopt);
    EXPECT_FALSE(runTask(adb.fileExists(device, missing)));
    EXPECT_NO_THROW(runTask(adb.deleteFile(device, missing)));
    EXPECT_NO_THROW(runTask(adb.setFileModifiedNow(device, missing)));
    EXPECT_EQ(runTask(adb.listDirectories(device, missing)), QStringList());

    const QString text = errorOf(adb.pullFile(device, fake.scratch(QStringLiteral("x")), missing));
    EXPECT_TRUE(text.contains(QStringLiteral("No such file or directory"))) << text.toStdString();
}

// A device file far larger than any mission (a hostile or broken device) is neither copied
// to this PC nor read into memory: the pull is refused by its size, the read ends at the
// run's output limit.
TEST(AdbTransportFiles, OversizedDeviceFilesAreNeitherPulledNorRead)
{
    FakeAdbDevice fake;
    AdbTransport &adb = fake.transport();
    const Device device = fake.device();
    const QString huge = kFiles + QStringLiteral("/waypoint/U1/U1.kmz");
    writeFile(fake.hostPath(huge), "PK");
    // Sparse: no disk space is used for it.
    ASSERT_TRUE(QFile::resize(fake.hostPath(huge), kMaxMissionFileBytes + 64LL * 1024 * 1024));

    const QString local = fake.scratch(QStringLiteral("pulled.kmz"));
    const QString text = errorOf(adb.pullFile(device, local, huge));
    EXPECT_TRUE(text.contains(QStringLiteral("larger than 256 MiB"))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_EQ(runTask(adb.readFileBytes(device, huge)), std::nullopt);
}

TEST(AdbTransportFiles, FailedExistenceTestNamesTheTestItself)
{
    FakeAdbDevice fake;
    const Device gone = fake.device(QStringLiteral("GONE"));
    for (const auto &[test, head] : {std::pair{&AdbTransport::fileExists, "[ -f "},
                                     {&AdbTransport::directoryExists, "[ -d "}}) {
        try {
            runTask((fake.transport().*test)(gone, QStringLiteral("/sdcard/it's")));
            ADD_FAILURE() << "no error for " << head;
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(
                failure.arguments(),
                (QStringList{QStringLiteral("-s"), QStringLiteral("GONE"), QStringLiteral("shell"),
                             QLatin1String(head) + QStringLiteral("'/sdcard/it'\\''s' ]")}));
            EXPECT_EQ(failure.message(), QStringLiteral("adb: device 'GONE' not found"));
        }
    }
}

TEST(AdbTransportFiles, PathsWithQuotesAndBlanksReachTheDeviceUnchanged)
{
    FakeAdbDevice fake;
    AdbTransport &adb = fake.transport();
    const Device device = fake.device();
    const QString folder = QStringLiteral("/sdcard/Download/it's a \"test\" $(id)");
    const QString path = folder + QStringLiteral("/pilot's plan.kmz");
    const QString local = writeFile(fake.scratch(QStringLiteral("plan.kmz")), "mission bytes");

    runTask(adb.createDirectory(device, folder + QStringLiteral("/sub 1")));
    EXPECT_EQ(runTask(adb.listDirectories(device, folder)), QStringList{QStringLiteral("sub 1")});
    runTask(adb.pushFile(device, local, path));
    EXPECT_EQ(readFile(fake.hostPath(path)), QByteArray("mission bytes"));
    EXPECT_TRUE(runTask(adb.fileExists(device, path)));
    EXPECT_EQ(runTask(adb.readFileBytes(device, path)), QByteArray("mission bytes"));
    EXPECT_TRUE(runTask(adb.getLastModified(device, path)).has_value());
    runTask(adb.deleteFile(device, path));
    EXPECT_FALSE(QFileInfo::exists(fake.hostPath(path)));
    EXPECT_TRUE(QFileInfo(fake.hostPath(folder + QStringLiteral("/sub 1"))).isDir());
}

// A direct push's first target: a hidden temporary file in the target's own folder.
bool isTemporaryBeside(const QString &pushed, const QString &target)
{
    const QString folder = target.left(target.lastIndexOf(QLatin1Char('/')));
    return pushed.startsWith(folder + QStringLiteral("/.veltolink_push_")) &&
           pushed.endsWith(QStringLiteral(".tmp"));
}

QStringList hiddenFilesIn(const FakeAdbDevice &fake, const QString &folder)
{
    return QDir(fake.hostPath(folder)).entryList(QDir::Files | QDir::Hidden);
}

TEST(AdbTransportPush, VerifiedDirectPushLogsTheSnapshot)
{
    FakeAdbDevice fake;
    const QString target = missionKmz(QStringLiteral("waypoint"), QStringLiteral("U1"));
    const QString twin = missionKmz(QStringLiteral("Waypoint"), QStringLiteral("U1"));
    writeFile(fake.hostPath(twin), "older copy");
    const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "new mission");

    runTask(fake.transport().pushFile(fake.device(), local, target));
    EXPECT_EQ(readFile(fake.hostPath(target)), QByteArray("new mission"));
    // Pushed beside the target and renamed over it in one step.
    ASSERT_EQ(fake.pushTargets().size(), 1);
    const QString temporary = fake.pushTargets().first();
    EXPECT_TRUE(isTemporaryBeside(temporary, target)) << temporary.toStdString();
    EXPECT_TRUE(fake.shellTexts().contains(
        QStringLiteral("mv -f ") + adb::shellQuote(temporary) + QLatin1Char(' ') +
        adb::shellQuote(target) + QStringLiteral(" || { rc=$?; rm -f ") +
        adb::shellQuote(temporary) + QStringLiteral("; exit $rc; }")));
    EXPECT_EQ(hiddenFilesIn(fake, target.left(target.lastIndexOf('/'))),
              QStringList{QStringLiteral("U1.kmz")});
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] write verified for ") + target +
                                         QStringLiteral(": local=11 remote=11")));
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] snapshot kmz for ") + target +
                                         QStringLiteral(" -> 11B:") + target +
                                         QStringLiteral(" | 10B:") + twin));
}

TEST(AdbTransportPush, RefusedPushIntoAppStorageFallsBackAndIsRemembered)
{
    FakeAdbDevice fake;
    ScopedEnv refuse("FAKE_ADB_PUSH_FAIL", "/Android/data/=remote fchown failed");
    const QString first = missionKmz(QStringLiteral("waypoint"), QStringLiteral("U1"));
    const QString second = missionKmz(QStringLiteral("waypoint"), QStringLiteral("U2"));
    const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "new mission");

    runTask(fake.transport().pushFile(fake.device(), local, first));
    EXPECT_EQ(readFile(fake.hostPath(first)), QByteArray("new mission"));
    const QStringList pushes = fake.pushTargets();
    ASSERT_EQ(pushes.size(), 2);
    EXPECT_TRUE(isTemporaryBeside(pushes[0], first)) << pushes[0].toStdString();
    EXPECT_TRUE(pushes[1].startsWith(QStringLiteral("/sdcard/Download/.veltolink_push_")));
    EXPECT_TRUE(pushes[1].endsWith(QStringLiteral(".tmp")));
    // The staging file never stays behind.
    EXPECT_EQ(QDir(fake.hostPath(QStringLiteral("/sdcard/Download")))
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList());
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] enabling session workaround for "
                                                        "SER1 after fallback success: direct push "
                                                        "failed (exit=1) stderr=\"adb: error: "
                                                        "failed to copy '") +
                                         local + QStringLiteral("' to '") + pushes[0] +
                                         QStringLiteral("': remote fchown failed\" stdout=\"\"")));

    // From now on this device skips the direct push into app storage.
    fake.clearCalls();
    runTask(fake.transport().pushFile(fake.device(), local, second));
    EXPECT_EQ(readFile(fake.hostPath(second)), QByteArray("new mission"));
    ASSERT_EQ(fake.pushTargets().size(), 1);
    EXPECT_TRUE(fake.pushTargets()[0].startsWith(QStringLiteral("/sdcard/Download/")));
    EXPECT_TRUE(fake.logLines().contains(
        QStringLiteral("[ADB] session workaround active on SER1: direct push skipped for ") +
        second));

    // Outside app storage, and on other devices, pushes stay direct.
    fake.clearCalls();
    runTask(fake.transport().pushFile(fake.device(), local, QStringLiteral("/sdcard/Download/a")));
    ASSERT_EQ(fake.pushTargets().size(), 1);
    EXPECT_TRUE(
        isTemporaryBeside(fake.pushTargets().first(), QStringLiteral("/sdcard/Download/a")));
}

TEST(AdbTransportPush, OtherFailuresRaiseWithoutFallback)
{
    FakeAdbDevice fake;
    ScopedEnv refuse("FAKE_ADB_PUSH_FAIL", "/Download/=Permission denied");
    const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "new mission");
    const QString target = QStringLiteral("/sdcard/Download/new.kmz");
    const CommandFailure failure =
        commandFailureOf(fake.transport().pushFile(fake.device(), local, target));
    EXPECT_EQ(failure.errorCode(), 1);
    ASSERT_EQ(fake.pushTargets().size(), 1);
    const QString temporary = fake.pushTargets().first();
    EXPECT_TRUE(isTemporaryBeside(temporary, target));
    EXPECT_EQ(failure.arguments(), (QStringList{QStringLiteral("-s"), QStringLiteral("SER1"),
                                                QStringLiteral("push"), local, temporary}));
    EXPECT_TRUE(failure.message().endsWith(
        QStringLiteral("Permission denied\nHint: if ADB write fails on this device, try "
                       "reconnecting with MTP mode and retry.")))
        << failure.message().toStdString();
    EXPECT_TRUE(hiddenFilesIn(fake, QStringLiteral("/sdcard/Download")).isEmpty());
}

TEST(AdbTransportPush, DjiRcControllersOnlyEverGetCat)
{
    FakeAdbDevice fake;
    fake.setListing(QStringLiteral("RC2\tdevice product:rc model:DJI_RC_Pro_2 device:rc520\n"));
    runTask(fake.transport().getConnectedDevices());
    const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "new mission");
    const QStringList targets = {
        missionKmz(QStringLiteral("Waypoint"), QStringLiteral("U1")),
        missionKmz(QStringLiteral("waypoint"), QStringLiteral("U2")),
        kFiles + QStringLiteral("/waypoint/map_preview/U2/U2.jpg"),
    };
    for (const QString &target : targets) {
        fake.clearCalls();
        writeFile(fake.hostPath(target), "the old mission, longer than the new");
        runTask(fake.transport().pushFile(fake.device(QStringLiteral("RC2")), local, target));
        EXPECT_EQ(readFile(fake.hostPath(target)), QByteArray("new mission"));
        EXPECT_FALSE(fake.pushTargets().contains(target)) << target.toStdString();
        // Besides the look for temporary files left by earlier runs, one copy.
        const QStringList copies = fake.shellTexts().filter(QStringLiteral(" > "));
        ASSERT_EQ(copies.size(), 1);
        const QString &copy = copies.first();
        EXPECT_TRUE(copy.contains(QStringLiteral(" && cat '/sdcard/Download/.veltolink_push_")))
            << copy.toStdString();
        EXPECT_TRUE(copy.contains(QStringLiteral(" > ") + adb::shellQuote(target)));
        EXPECT_FALSE(copy.contains(QStringLiteral("cp "))) << copy.toStdString();
        EXPECT_TRUE(
            fake.logLines().contains(QStringLiteral("[ADB] force cat-overwrite strategy on ") +
                                     target + QStringLiteral(" (rc_pro_2)")));
    }
}

TEST(AdbTransportPush, AFailedCatKeepsItsStagedCopy)
{
    FakeAdbDevice fake;
    fake.setListing(QStringLiteral("RC2\tdevice product:rc model:DJI_RC_Pro_2 device:rc520\n"));
    runTask(fake.transport().getConnectedDevices());
    ScopedEnv noSpace("FAKE_ADB_FAULT", "cat-nospace");
    const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "new mission bytes");
    const QString target = missionKmz(QStringLiteral("Waypoint"), QStringLiteral("U1"));
    writeFile(fake.hostPath(target), "old mission");

    const CommandFailure failure = commandFailureOf(
        fake.transport().pushFile(fake.device(QStringLiteral("RC2")), local, target));
    EXPECT_TRUE(failure.message().contains(QStringLiteral("No space left on device")))
        << failure.message().toStdString();
    // The target is cut short (the safe overwrite puts the backup back); the staged copy
    // is the only whole copy of the new file on the device and stays.
    const QStringList staged = hiddenFilesIn(fake, QStringLiteral("/sdcard/Download"));
    ASSERT_EQ(staged.size(), 1);
    EXPECT_EQ(readFile(fake.hostPath(QStringLiteral("/sdcard/Download/") + staged.first())),
              QByteArray("new mission bytes"));
}

TEST(AdbTransportPush, ShortRemoteFileFailsVerification)
{
    struct Case {
        const char *writes;
        const char *remote;
    };
    for (const Case &c : {Case{"empty", "0"}, Case{"nothing", "missing"}}) {
        FakeAdbDevice fake;
        ScopedEnv writes("FAKE_ADB_PUSH_WRITES", c.writes);
        const QString local = writeFile(fake.scratch(QStringLiteral("new.kmz")), "12345");
        const QString target = QStringLiteral("/sdcard/Download/new.kmz");
        const CommandFailure failure =
            commandFailureOf(fake.transport().pushFile(fake.device(), local, target));
        const QString expected = QStringLiteral("ADB write verification failed for ") + target +
                                 QStringLiteral(": local=5 remote=") + QLatin1String(c.remote);
        EXPECT_EQ(failure.message(),
                  expected + QStringLiteral("\nHint: if ADB write is unreliable on this device, "
                                            "prefer MTP mode."));
        EXPECT_EQ(failure.errorCode(), 1);
        ASSERT_EQ(fake.pushTargets().size(), 1);
        EXPECT_EQ(failure.arguments(),
                  (QStringList{QStringLiteral("-s"), QStringLiteral("SER1"), QStringLiteral("push"),
                               local, fake.pushTargets().first()}));
        EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] ") + expected));
        // The short temporary file never replaced anything and is gone.
        EXPECT_FALSE(QFileInfo::exists(fake.hostPath(target)));
        EXPECT_TRUE(hiddenFilesIn(fake, QStringLiteral("/sdcard/Download")).isEmpty());
    }
}

TEST(AdbTransportPackages, OpenForegroundAndForceStop)
{
    const QString package = QStringLiteral("dji.go.v5");
    const QString pidof = QStringLiteral("pidof dji.go.v5");
    const QString activities = QStringLiteral("dumpsys activity activities");
    const QString windows = QStringLiteral("dumpsys window windows");
    struct Case {
        const char *name;
        QList<std::tuple<QString, QString, int>> answers;
        bool open;
    };
    const Case cases[] = {
        {"running process", {{pidof, QStringLiteral("4242\n"), 0}}, true},
        {"resumed activity",
         {{pidof, QString(), 1},
          {activities, QStringLiteral("  topResumedActivity=ActivityRecord{a u0 dji.go.v5/.M}\n"),
           0}},
         true},
        {"focused window",
         {{pidof, QString(), 1},
          {activities, QString(), 0},
          {windows, QStringLiteral("  mCurrentFocus=Window{b u0 dji.go.v5/.M}\n"), 0}},
         true},
        {"closed",
         {{pidof, QString(), 1},
          {activities, QStringLiteral("  topResumedActivity=ActivityRecord{a u0 launcher}\n"), 0},
          {windows, QStringLiteral("  mCurrentFocus=Window{b u0 dji.go.v5/.M}\n"), 1}},
         false},
    };
    for (const Case &c : cases) {
        FakeAdbDevice fake;
        for (const auto &[text, output, exitCode] : c.answers)
            fake.answer(QStringLiteral("SER1"), text, output, exitCode);
        EXPECT_EQ(runTask(fake.transport().isPackageOpen(QStringLiteral("SER1"), package)), c.open)
            << c.name;
    }

    FakeAdbDevice fake;
    fake.answer(QStringLiteral("SER1"), QStringLiteral("am force-stop dji.go.v5"), QString(), 0);
    EXPECT_NO_THROW(runTask(fake.transport().forceStopPackage(QStringLiteral("SER1"), package)));
    fake.answer(QStringLiteral("SER1"), QStringLiteral("am force-stop dji.go.v5"), QString(), 255);
    const QString text =
        errorOf(fake.transport().forceStopPackage(QStringLiteral("SER1"), package));
    EXPECT_TRUE(text.contains(QStringLiteral("ADB command failed"))) << text.toStdString();
}

TEST(AdbCli, DevicesCommandListsAdbDevices)
{
    FakeAdbDevice fake;
    fake.setListing(QStringLiteral("R5CR10\tdevice model:SM_G991B\nOFF\toffline\n"));
    auto registry = std::make_unique<TransportRegistry>();
    registry->add(ConnectionType::adb,
                  std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
    const velto::test::CommandRun run =
        velto::test::runCliCommand(std::move(registry), {QStringLiteral("devices")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("adb\tR5CR10\tSM G991B\n"));
    EXPECT_TRUE(run.err.isEmpty());
    // The server may serve the window or another command: like adb's own client, the
    // command leaves it running.
    for (const velto::test::FakeAdbCall &call : fake.calls())
        EXPECT_NE(call.argv, QStringList{QStringLiteral("kill-server")});
}
