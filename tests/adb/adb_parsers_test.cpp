// The pure pieces of the ADB transport, on captured and hand-made text.
#include "transports/adb/adb_command.h"
#include "transports/adb/adb_devices_parser.h"
#include "transports/adb/adb_friendly_name_probe.h"
#include "transports/adb/adb_packages.h"
#include "transports/adb/adb_push_rules.h"
#include "transports/adb/adb_shell.h"

#include "core/errors.h"
#include "platform/process_runner.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using namespace std::chrono_literals;

namespace {

QString listed(const QList<AdbListedDevice> &devices)
{
    QStringList parts;
    for (const AdbListedDevice &device : devices) {
        parts << device.serial + QLatin1Char('=') + device.name +
                     (device.djiRcController ? QStringLiteral("/rc") : QString()) +
                     (device.rcPro2 ? QStringLiteral("/pro2") : QString());
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

TEST(AdbDevicesParser, ListsOnlyReadyDevicesWithModelNames)
{
    struct Case {
        const char *output;
        const char *expected;
    };
    const Case cases[] = {
        {"List of devices attached\n\n", ""},
        {"List of devices attached\nR5CR10ABCDE\tdevice usb:1-1 product:o1s model:SM_G991B "
         "device:o1s transport_id:1\n",
         "R5CR10ABCDE=SM G991B"},
        // A server started by this very call prints banners first; Windows adds CR.
        {"* daemon not running; starting now at tcp:5037\r\n* daemon started successfully\r\n"
         "List of devices attached\r\nABC\tdevice model:Pixel_7\r\n\r\n",
         "ABC=Pixel 7"},
        {"List of devices attached\nU1 unauthorized usb:1-1 transport_id:2\nO1\toffline\n"
         "D1\tdevice\n",
         "D1=D1"},
        // Duplicates are listed once; "model:" without a value is no model.
        {"D1 device model:A\nD1 device model:B\nD2 device model: device:x\n", "D1=A, D2=D2"},
        {"D3 device model:First model:Second\n", "D3=Second"},
        {"lonely\n", ""},
        {"5QNBJ1 device product:rc_pro_2 model:DJI_RC_Pro_2 device:rc520\n",
         "5QNBJ1=DJI RC Pro 2/rc/pro2"},
        {"X1 device model:Pixel device:rc520\n", "X1=Pixel/rc/pro2"},
        {"X2 device model:DJI_RC_N1\nX3 device model:Smart-DJI-RC\nX4 device model:djirc2\n",
         "X2=DJI RC N1/rc, X3=Smart-DJI-RC/rc, X4=djirc2/rc"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(listed(parseAdbDevicesOutput(QString::fromUtf8(c.output))),
                  QString::fromUtf8(c.expected))
            << c.output;
    }
}

// Devices adb lists but we cannot use stay out of the list and each state gives one
// hint, however many devices share it.
TEST(AdbDevicesParser, UnusableStatesGiveOneHintEach)
{
    struct Case {
        const char *what;
        const char *listing;
        QStringList hintStarts;
    };
    const QString allow = QStringLiteral("Allow USB debugging on the phone");
    const QString udev =
        QStringLiteral("No permission to open the USB device: install the udev rule");
    const QString offline = QStringLiteral("The phone is offline for adb");
    const Case cases[] = {
        {"ready device", "List of devices attached\nSER1\tdevice usb:1-1 model:Pixel_7\n", {}},
        {"unauthorized",
         "List of devices attached\nSER1\tunauthorized usb:1-1 transport_id:3\n",
         {allow}},
        {"no permissions, current adb",
         "List of devices attached\n5YSNW20A13000329\tno permissions (missing udev rules? user "
         "is in the plugdev group); see [http://developer.android.com/tools/device.html] "
         "usb:3-2 transport_id:1\r\n",
         {udev}},
        {"no permissions, old adb, no serial",
         "List of devices attached\n????????????\tno permissions\n",
         {udev}},
        {"offline", "List of devices attached\nSER1\toffline\n", {offline}},
        {"authorizing passes by itself", "List of devices attached\nSER1\tauthorizing\n", {}},
        {"two unauthorized and a ready one",
         "* daemon not running; starting now at tcp:5037\n* daemon started successfully\n"
         "List of devices attached\nA\tunauthorized\nB\tdevice\nC\tunauthorized\n"
         "D\tno permissions (user in plugdev group; are your udev rules wrong?)\n",
         {allow, udev}},
        {"recovery",
         "List of devices attached\nSER1\trecovery\n",
         {QStringLiteral("The phone is in recovery mode")}},
    };
    for (const Case &c : cases) {
        const QStringList hints = adbListingHints(QString::fromUtf8(c.listing));
        ASSERT_EQ(hints.size(), c.hintStarts.size()) << c.what;
        for (qsizetype i = 0; i < hints.size(); ++i)
            EXPECT_TRUE(hints[i].startsWith(c.hintStarts[i]))
                << c.what << ": " << hints[i].toStdString();
        for (const AdbListedDevice &listed : parseAdbDevicesOutput(QString::fromUtf8(c.listing)))
            EXPECT_NE(listed.serial, QStringLiteral("????????????")) << c.what;
    }
    const QString udevHint = *adbStateHint(QStringLiteral("no permissions"));
    EXPECT_TRUE(udevHint.contains(QStringLiteral("sudo udevadm control --reload-rules")))
        << udevHint.toStdString();
}

TEST(AdbDevicesParser, DetectionLineNamesMissingFieldsUnknown)
{
    const auto devices = parseAdbDevicesOutput(
        QStringLiteral("A device device:rc520\nB device model:DJI_RC_2\nC device model:Pixel\n"));
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(
        djiRcDetectionLogLine(devices[0]),
        QStringLiteral("[ADB] detected RC Pro 2 on ADB: serial=A model=unknown device=rc520"));
    EXPECT_EQ(
        djiRcDetectionLogLine(devices[1]),
        QStringLiteral(
            "[ADB] detected DJI RC controller on ADB: serial=B model=DJI_RC_2 device=unknown"));
    EXPECT_TRUE(djiRcDetectionLogLine(devices[2]).isEmpty());
}

TEST(AdbDevicesParser, FriendlyNameSkipsPlaceholdersAndErrors)
{
    struct Case {
        int exitCode;
        const char *output;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {0, "Pilot's Phone\n", QStringLiteral("Pilot's Phone")},
        {0, "\r\n  Mavic RC  \r\n", QStringLiteral("Mavic RC")},
        {0, "null\n", std::nullopt},
        {0, "NULL\nUnknown\n", std::nullopt},
        {0, "Error: could not access the Package Manager\n", std::nullopt},
        {0, "* daemon started successfully\nReal Name\n", QStringLiteral("Real Name")},
        {0, "", std::nullopt},
        {1, "Named\n", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(usableFriendlyName(c.exitCode, QString::fromUtf8(c.output)), c.expected)
            << c.output;
}

QByteArray probeBlock(int number, const QByteArray &answer, int exitCode)
{
    return "@@veltolink-name-probe " + QByteArray::number(number) + "@@\n" + answer +
           "\n@@veltolink-name-probe " + QByteArray::number(number) + " exit " +
           QByteArray::number(exitCode) + "@@\n";
}

TEST(AdbFriendlyNameProbe, EachAnswerIsJudgedByTheNameRuleInCommandOrder)
{
    struct Case {
        const char *name;
        QByteArray output;
        // Results read; -1: not the probe's output.
        qsizetype results;
        qsizetype commandIndex; // -1: no usable name
        const char *friendlyName;
    };
    const QByteArray null = probeBlock(1, "null", 0);
    const Case cases[] = {
        {"first", probeBlock(1, "Pilot's Phone", 0), 1, 0, "Pilot's Phone"},
        {"second", null + probeBlock(2, "  Mavic RC  ", 0), 2, 1, "Mavic RC"},
        {"fourth",
         null + probeBlock(2, "", 0) + probeBlock(3, "Unknown", 0) + probeBlock(4, "DJI RC 2", 0),
         4, 3, "DJI RC 2"},
        {"none",
         null + probeBlock(2, "NULL", 0) + probeBlock(3, "", 0) + probeBlock(4, "unknown", 0), 4,
         -1, ""},
        {"no newline at the end", probeBlock(1, "Pilot", 0).chopped(1), 1, 0, "Pilot"},
        {"CR LF line ends", probeBlock(1, "Pilot", 0).replace("\n", "\r\n"), 1, 0, "Pilot"},
        // The device's shell took these for names; the caller asks the rest one by one.
        {"error line", probeBlock(1, "error: no service", 0), 1, -1, ""},
        {"spelling the shell does not know", probeBlock(1, "nUlL", 0), 1, -1, ""},
        {"daemon banner before the name", probeBlock(1, "* daemon started successfully\nReal", 0),
         1, 0, "Real"},
        {"failed command", probeBlock(1, "Named", 1) + probeBlock(2, "Other", 0), 2, 1, "Other"},
        {"several lines", probeBlock(1, "\nnull\nSecond line", 0), 1, 0, "Second line"},
        {"nothing", "", -1, -1, ""},
        {"shell error", "/system/bin/sh: syntax error: '(' unexpected\n", -1, -1, ""},
        {"cut off", probeBlock(1, "Pilot", 0).chopped(10), -1, -1, ""},
        {"out of order", probeBlock(2, "Pilot", 0), -1, -1, ""},
        {"trailing text", probeBlock(1, "Pilot", 0) + "more\n", -1, -1, ""},
        {"more blocks than commands",
         null + probeBlock(2, "", 0) + probeBlock(3, "", 0) + probeBlock(4, "", 0) +
             probeBlock(5, "Extra", 0),
         -1, -1, ""},
    };
    for (const Case &c : cases) {
        const auto results = parseFriendlyNameProbe(QString::fromUtf8(c.output));
        if (c.results < 0) {
            EXPECT_FALSE(results.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(results.has_value()) << c.name;
        EXPECT_EQ(results->size(), c.results) << c.name;
        const auto resolved = firstUsableFriendlyName(*results);
        if (c.commandIndex < 0) {
            EXPECT_FALSE(resolved.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(resolved.has_value()) << c.name;
        EXPECT_EQ(resolved->commandIndex, c.commandIndex) << c.name;
        EXPECT_EQ(resolved->name, QString::fromUtf8(c.friendlyName)) << c.name;
    }
}

TEST(AdbShell, QuotedTextReachesTheShellUnchanged)
{
    const QStringList samples = {
        QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint/plain.kmz"),
        QStringLiteral("/sdcard/Download/it's here.kmz"),
        QStringLiteral("''"),
        QStringLiteral("a\\b $HOME `id` \"q\" ; rm -rf x & *"),
        QStringLiteral("line\nbreak"),
        QString(),
    };
    for (const QString &sample : samples) {
        ProcessRequest request{
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + shellQuote(sample)}};
        const ProcessOutcome outcome = test::runTask(runProcess(request));
        EXPECT_EQ(outcome.stdoutText(), sample);
    }
    EXPECT_EQ(shellQuote(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
}

TEST(AdbShell, BaseNameAndParentFolder)
{
    struct Case {
        const char *path;
        const char *baseName;
        const char *parent;
    };
    const Case cases[] = {
        {"/sdcard/a/b.kmz", "b.kmz", "/sdcard/a"},
        {"  /sdcard/a/b.kmz \n", "b.kmz", "/sdcard/a"},
        {"/b.kmz", "b.kmz", "/"},
        {"b.kmz", "b.kmz", "/"},
        {"/sdcard/folder/", "/sdcard/folder/", "/sdcard/folder"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(remoteBaseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.baseName));
        EXPECT_EQ(remoteParentFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.parent));
    }
}

TEST(AdbShell, OutputReaders)
{
    EXPECT_TRUE(outputSaysYes(QStringLiteral("1\n")));
    EXPECT_TRUE(outputSaysYes(QStringLiteral("warning: x\n1")));
    EXPECT_FALSE(outputSaysYes(QStringLiteral("0\n")));
    EXPECT_FALSE(outputSaysYes(QString()));
    EXPECT_EQ(parseEpochSeconds(QStringLiteral("1700000000\n")), 1700000000);
    EXPECT_EQ(parseEpochSeconds(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(parseEpochSeconds(QStringLiteral("stat: bad")), std::nullopt);
    EXPECT_EQ(parseRemoteSize(QStringLiteral("  2048 /sdcard/x\n")), 2048);
    EXPECT_EQ(parseRemoteSize(QStringLiteral("size: 0")), 0);
    EXPECT_EQ(parseRemoteSize(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(outputLines(QStringLiteral(" a \r\n\n b\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(AdbPushRules, ForcedCatOnlyForDjiFlyMissionFiles)
{
    const QString base = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/");
    struct Case {
        QString path;
        bool forced;
    };
    const Case cases[] = {
        {base + QStringLiteral("waypoint/U/U.kmz"), true},
        {base + QStringLiteral("Waypoint/U/U.KMZ"), true},
        {base + QStringLiteral("waypoint/map_preview/U/U.jpg"), true},
        {base + QStringLiteral("map_preview/U/U.PNG"), true},
        {base + QStringLiteral("map_preview/U/U.jpeg"), true},
        {base + QStringLiteral("waypoint/U/U.txt"), false},
        {base + QStringLiteral("map_preview/U/U.kmz"), false},
        {base + QStringLiteral("other/U/U.kmz"), false},
        {QStringLiteral("/sdcard/Android/data/other.app/files/waypoint/U/U.kmz"), false},
        {QStringLiteral("/sdcard/Download/waypoint/U.kmz"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isForcedCatTarget(c.path), c.forced) << c.path.toStdString();
}

TEST(AdbPushRules, FallbackOnlyForPermissionFailuresInAppStorage)
{
    const QString data = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint/U/U.kmz");
    const QString download = QStringLiteral("/sdcard/Download/U.kmz");
    struct Case {
        QString path;
        const char *stderrText;
        const char *stdoutText;
        bool fallback;
    };
    const Case cases[] = {
        {data, "adb: error: failed to copy 'a' to 'b': remote fchown failed", "", true},
        {data, "", "", true},
        {data, "", "remote Operation not permitted", true},
        {data, "Permission denied", "", true},
        {data, "adb: error: device offline", "", false},
        {download, "Permission denied", "", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shouldFallBackAfterPushFailure(c.path, QString::fromUtf8(c.stderrText),
                                                 QString::fromUtf8(c.stdoutText)),
                  c.fallback)
            << c.stderrText;
    }
}

TEST(AdbPushRules, MtpHintAndFailureTexts)
{
    EXPECT_TRUE(mtpHintFor(QStringLiteral("remote fchown failed")).has_value());
    EXPECT_TRUE(mtpHintFor(QStringLiteral("open /sdcard/Android/data/x failed")).has_value());
    EXPECT_FALSE(mtpHintFor(QStringLiteral("device offline")).has_value());
    EXPECT_EQ(verificationFailureText(QStringLiteral("/sdcard/x.kmz"), 5, 0),
              QStringLiteral("ADB write verification failed for /sdcard/x.kmz: local=5 remote=0"));
    EXPECT_EQ(
        verificationFailureText(QStringLiteral("/sdcard/x.kmz"), 5, std::nullopt),
        QStringLiteral("ADB write verification failed for /sdcard/x.kmz: local=5 remote=missing"));
    EXPECT_EQ(stagingPath(1700000000123, 42),
              QStringLiteral("/sdcard/Download/.veltolink_push_1700000000123_42.tmp"));
}

// Only our own names, of processes gone (or of a day ago), never this process's own.
TEST(AdbPushRules, StaleTemporariesAreOursFromEndedRuns)
{
    constexpr qint64 kNow = 1700000000000;
    constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
    const auto running = [](qint64 process) {
        return process == 7 || process == 8;
    };
    struct Case {
        QString name;
        bool stale;
    };
    const Case cases[] = {
        {QStringLiteral(".veltolink_push_1699999999000_42.tmp"), true},
        {QStringLiteral(".veltolink_push_1699999999000_7.tmp"), false},
        {QStringLiteral(".veltolink_push_%1_7.tmp").arg(kNow - kDay - 1), true},
        {QStringLiteral(".veltolink_push_1699999999000_8.tmp"), false}, // this process
        {QStringLiteral(".veltolink_push_%1_8.tmp").arg(kNow - kDay - 1), false},
        {QStringLiteral(".veltolink_push_1_42.tmp.kmz"), false},
        {QStringLiteral("veltolink_push_1_42.tmp"), false},
        {QStringLiteral(".veltolink_push_x_42.tmp"), false},
        {QStringLiteral("mission.kmz"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isStaleTemporary(c.name, 8, kNow, running), c.stale) << c.name.toStdString();
}

TEST(AdbPushRules, SnapshotCoversBothWaypointSpellings)
{
    const QString files = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/");
    const auto kmz = snapshotPlan(files + QStringLiteral("Waypoint/U1/U1.kmz"));
    ASSERT_TRUE(kmz);
    EXPECT_EQ(kmz->kind, QStringLiteral("kmz"));
    EXPECT_EQ(kmz->paths, (QStringList{files + QStringLiteral("Waypoint/U1/U1.kmz"),
                                       files + QStringLiteral("waypoint/U1/U1.kmz")}));
    const auto preview = snapshotPlan(files + QStringLiteral("waypoint/map_preview/U1/U1.png"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->kind, QStringLiteral("preview"));
    EXPECT_EQ(preview->paths.size(), 6);
    EXPECT_TRUE(preview->paths.contains(files + QStringLiteral("Waypoint/map_preview/U1/U1.jpeg")));
    EXPECT_FALSE(snapshotPlan(QStringLiteral("/sdcard/Download/U1.kmz")));
    EXPECT_FALSE(snapshotPlan(files + QStringLiteral("waypoint/U1/notes.txt")));
}

TEST(AdbCommand, RetriesOnlyFailuresThatMeetAStartingServer)
{
    struct Case {
        int exitCode;
        const char *stdoutText;
        const char *stderrText;
        bool retry;
    };
    const Case cases[] = {
        {1, "", "* daemon not running; starting now at tcp:5037", true},
        {1, "* daemon not running; starting it now on port 5037 *", "", true},
        {1, "", "error: cannot connect to daemon at tcp:5037: Connection refused", true},
        {1, "", "adb: failed to connect to daemon", true},
        {1, "", "ADB server didn't ACK", true},
        {0, "", "* daemon not running; starting now at tcp:5037", false},
        {1, "", "adb: error: failed to stat remote object", false},
    };
    for (const Case &c : cases) {
        CommandResult result;
        result.exitCode = c.exitCode;
        result.stdoutText = QString::fromUtf8(c.stdoutText);
        result.stderrText = QString::fromUtf8(c.stderrText);
        EXPECT_EQ(needsDaemonRetry(result), c.retry) << c.stderrText << c.stdoutText;
    }
}

TEST(AdbCommand, FailureCarriesArgumentsCodeAndHint)
{
    const QStringList arguments = {QStringLiteral("-s"), QStringLiteral("S"),
                                   QStringLiteral("push")};
    CommandResult ok;
    EXPECT_NO_THROW(throwIfFailed(ok, arguments));

    CommandResult failed;
    failed.exitCode = 1;
    failed.stderrText = QStringLiteral("  remote fchown failed \n");
    try {
        throwIfFailed(failed, arguments, mtpHintFor(failed.stderrText));
        FAIL() << "no error";
    } catch (const CommandFailure &error) {
        EXPECT_EQ(error.executable(), QStringLiteral("adb"));
        EXPECT_EQ(error.arguments(), arguments);
        EXPECT_EQ(error.errorCode(), 1);
        EXPECT_EQ(error.message(), QStringLiteral("remote fchown failed\nHint: if ADB write fails "
                                                  "on this device, try reconnecting with MTP "
                                                  "mode and retry."));
    }

    CommandResult silent;
    silent.exitCode = 255;
    try {
        throwIfFailed(silent, arguments);
        FAIL() << "no error";
    } catch (const CommandFailure &error) {
        EXPECT_EQ(error.message(), QStringLiteral("ADB command failed"));
        EXPECT_EQ(error.errorCode(), 255);
    }
    EXPECT_EQ(timeoutMessage(12s, QStringLiteral("adb"), {QStringLiteral("devices")}),
              QStringLiteral("ADB command timed out after 12s: adb devices"));
}

TEST(AdbPackages, ReadsResumedActivityAndFocus)
{
    const QString package = QStringLiteral("dji.go.v5");
    EXPECT_TRUE(activitiesShowResumed(
        QStringLiteral("  topResumedActivity=ActivityRecord{1 u0 dji.go.v5/dji.pilot.MainActivity "
                       "t12}\n"),
        package));
    EXPECT_TRUE(activitiesShowResumed(
        QStringLiteral("    mResumedActivity: ActivityRecord{2 u0 DJI.GO.V5/.Main t3}\n"),
        package));
    EXPECT_FALSE(activitiesShowResumed(
        QStringLiteral("  topResumedActivity=ActivityRecord{1 u0 com.android.launcher/.Home}\n"
                       "  * Task{dji.go.v5 stopped}\n"),
        package));
    EXPECT_TRUE(windowsShowFocus(
        QStringLiteral("  mCurrentFocus=Window{9 u0 dji.go.v5/dji.pilot.MainActivity}\n"),
        package));
    EXPECT_FALSE(windowsShowFocus(
        QStringLiteral("  mCurrentFocus=Window{9 u0 com.android.launcher}\n  dji.go.v5 hidden\n"),
        package));
}
