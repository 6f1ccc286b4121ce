/*
 * Checks what a listing of iPhones gives when devices, tools, drivers or usbmuxd are present or
 * absent: a device list, an empty list, or an error that starts with a code. A listing test first
 * shapes the fake machine through programs on PATH, FAKE_ variables and options, then lists and
 * compares the answer. That order matters, because transport() builds its object from options on
 * the first call and keeps it. Fake powershell, sc and reg programs play Windows and a fake sysfs
 * folder plays Linux, so both sets of checks run on one machine. The last test starts the built
 * command-line program instead.
 */
#include "ios_test_support.h"

#include "core/errors.h"
#include "platform/app_paths.h"
#include "transports/ios/apple_usb_checks.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace velto;
using namespace velto::test;

namespace {

class IosDevicesTest : public IosFakeDeviceTest {
protected:
    // Folds both outcomes into one string, "listed N" or the error text, so a table row can name
    // either in a single expected value. An error therefore does not end the test by itself.
    QString devicesError()
    {
        try {
            const QList<Device> devices = runTask(transport().getConnectedDevices());
            return QStringLiteral("listed %1").arg(devices.size());
        } catch (const std::exception &error) {
            return errorText(error);
        }
    }
    // A Windows program on PATH that logs its arguments and answers with `status`.
    void installWindowsTool(const QString &name, int status, const QString &output = {})
    {
        // The two-string arg() fills %1 and %2 in one pass and leaves %3 for the status. The
        // output lands inside single quotes in the shell script, so it must not contain one. The
        // shell passes on just the low eight bits of a status: 1060 arrives as 1060 - 4 * 256 =
        // 36, which still counts as a failure.
        bin.installShell(name, QStringLiteral("printf '%s\\n' \"$*\" >> '%1/windows_tools.log'\n"
                                              "printf '%s' '%2'\nexit %3")
                                   .arg(scratch.path(), output)
                                   .arg(status));
    }
    // The installed tools append to one shared log, so the list keeps the order of runs across
    // different tools. An entry holds the arguments joined by spaces, without the tool's name, and
    // the empty piece after the last line feed is dropped.
    QStringList windowsToolRuns() const
    {
        return QString::fromUtf8(readFile(scratch.path() + QStringLiteral("/windows_tools.log")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(IosDevicesTest, ListsEveryUdidWithItsNameOrTheUdid)
{
    // The second device has an empty name, which must come back as its UDID rather than as an
    // empty label.
    qputenv("FAKE_IOS_DEVICES", "{\"00008101-000A\": \"Pilot's iPhone\", \"00008101-000B\": \"\"}");
    const QList<Device> devices = runTask(transport().getConnectedDevices());
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].id, QStringLiteral("ios-afc:00008101-000A"));
    EXPECT_EQ(devices[0].name, QStringLiteral("Pilot's iPhone"));
    EXPECT_EQ(devices[1].id, QStringLiteral("ios-afc:00008101-000B"));
    EXPECT_EQ(devices[1].name, QStringLiteral("00008101-000B"));
    EXPECT_EQ(devices[1].connectionType, ConnectionType::iosAfc);
}

TEST_F(IosDevicesTest, WithoutIdevicenameTheUdidIsTheName)
{
    // Removing the fake is not enough, because a real idevicename further along PATH could still
    // answer. The made-up name rules that out, and it must be set before the first transport()
    // call.
    QFile::remove(bin.dir() + QStringLiteral("/idevicename"));
    options.ideviceNameTool = QStringLiteral("velto-no-such-idevicename");
    const QList<Device> devices = runTask(transport().getConnectedDevices());
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].name, QLatin1String(kUdid));
}

// Why no iPhone can be listed, told apart for the home screen.
struct WhyCase {
    // Also becomes the test's name through testNameOf, so two rows must not share a text.
    const char *what;
    bool afcclientMissing;
    // The tool itself stays on PATH and succeeds with an empty list, unlike a missing program.
    bool ideviceIdListsNothing;
    // -1: not on PATH; otherwise the exit status (powershell prints `pnpAnswer`).
    int powershell;
    // Still printed when the powershell status is not 0, which lets a row check that a failed
    // query's answer is ignored.
    const char *pnpAnswer;
    // Used for both sc queries, as one fake answers them with the same status; reg works the same
    // way for its two queries.
    int sc;
    int reg;
    bool sysfsApple;
    // The whole answer of devicesError(), compared for equality and not just by its code.
    const char *expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WhyCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const WhyCase &c, std::ostream *os)
{
    *os << c.what;
}

class IosDevicesWhy : public IosDevicesTest, public ::testing::WithParamInterface<WhyCase> {};

// Each row starts from the fixture's working setup, with all fake tools and one iPhone, and takes
// away or adds what its fields say. The listing comes last because the transport reads options
// when it is built.
TEST_P(IosDevicesWhy, ToolsAndDriverProblemsAreReportedByTheirCodes)
{
    const WhyCase &c = GetParam();
    if (c.afcclientMissing) {
        QFile::remove(bin.dir() + QStringLiteral("/afcclient"));
        options.afcclientTool = QStringLiteral("velto-no-such-afcclient");
    }
    if (c.ideviceIdListsNothing)
        qputenv("FAKE_IOS_DEVICES", "{}");
    // With -1 nothing is installed, so the check meets a program that cannot be started, which
    // differs from one that runs and fails.
    if (c.powershell >= 0)
        installWindowsTool(QStringLiteral("powershell"), c.powershell, QLatin1String(c.pnpAnswer));
    if (c.sc >= 0)
        installWindowsTool(QStringLiteral("sc"), c.sc);
    if (c.reg >= 0)
        installWindowsTool(QStringLiteral("reg"), c.reg);
    // Device 1-1 has another vendor's id, so the search has to go on past it to 1-2, whose
    // 05ac:12a8 counts as an iPhone. The line feeds match what sysfs files hold.
    if (c.sysfsApple) {
        options.appleChecks.usbSysfsRoot = scratch.path() + QStringLiteral("/sysfs");
        writeFile(options.appleChecks.usbSysfsRoot + QStringLiteral("/1-1/idVendor"), "1d6b\n");
        writeFile(options.appleChecks.usbSysfsRoot + QStringLiteral("/1-1/idProduct"), "0002\n");
        writeFile(options.appleChecks.usbSysfsRoot + QStringLiteral("/1-2/idVendor"), "05ac\n");
        writeFile(options.appleChecks.usbSysfsRoot + QStringLiteral("/1-2/idProduct"), "12a8\n");
    }
    EXPECT_EQ(devicesError(), QLatin1String(c.expected)) << c.what;
}

// These texts are complete answers, code and message together, so a change to the wording in the
// program has to be repeated here.
const char *const kSupportMissing = "IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING: Apple Mobile "
                                    "Device Support is missing on Windows.";
const char *const kToolsMissing =
    "IOS_AFC_WINDOWS_TOOLS_MISSING: iOS AFC tools are missing in this Windows build.";
const char *const kLinuxAfcMissing =
    "IOS_AFC_SYSTEM_TOOLS_MISSING: An iPhone or iPad is attached, but neither afcclient nor "
    "afc_courier can be found. An iPhone needs usbmuxd and libimobiledevice's idevice_id "
    "(Debian: sudo apt install usbmuxd libimobiledevice-utils) and VeltoLink's afc_courier "
    "(installed with VeltoLink).";

// A row reads: afcclient missing, nothing listed, powershell status and answer, sc, reg, sysfs,
// expected. One success from sc or reg is enough for the driver to count as present: 0 and 1, or 1
// and 0, both give the tools message, while 1060 and 1 give the driver message. With nothing
// listed but the driver present (0 and 0) the answer is a plain empty list, since a phone may be
// attached without being ready. A failed powershell query (status 1) counts as no iPhone, even
// though it prints one.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosDevicesWhy,
    ::testing::Values(WhyCase{"tools missing, iPhone attached, no driver", true, false, 0,
                              "Apple iPhone\r\n", 1060, 1, false, kSupportMissing},
                      WhyCase{"tools missing, iPhone attached, driver service present", true, false,
                              0, "iPhone", 0, 1, false, kToolsMissing},
                      WhyCase{"tools missing, iPad attached, driver only in the registry", true,
                              false, 0, "Apple iPad", 1, 0, false, kToolsMissing},
                      WhyCase{"tools missing, only an Apple keyboard-ish name", true, false, 0,
                              "APPLE Mobile Device USB", 1, 1, false, kSupportMissing},
                      WhyCase{"tools missing, nothing Apple attached", true, false, 0,
                              "USB Mass Storage Device", 1, 1, false, "listed 0"},
                      WhyCase{"tools missing, Plug and Play query failed", true, false, 1, "iPhone",
                              1, 1, false, "listed 0"},
                      WhyCase{"tools missing on Linux, iPhone ids in sysfs", true, false, -1, "",
                              -1, -1, true, kLinuxAfcMissing},
                      WhyCase{"tools missing on Linux, no Apple device", true, false, -1, "", -1,
                              -1, false, "listed 0"},
                      WhyCase{"nothing listed, iPhone attached, no driver", false, true, 0,
                              "Apple iPhone", 1, 1, false, kSupportMissing},
                      WhyCase{"nothing listed, iPhone attached, driver present", false, true, 0,
                              "Apple iPhone", 0, 0, false, "listed 0"},
                      WhyCase{"nothing listed, no iPhone", false, true, 0, "", 1, 1, false,
                              "listed 0"},
                      WhyCase{"nothing listed on Linux with an iPhone", false, true, -1, "", -1, -1,
                              true, "listed 0"}),
    [](const auto &info) { return testNameOf(info.param.what); });

// Vendor and product must both match, whatever their case and with a trailing line feed allowed.
// The row 2ca3:12a8 fails on the vendor alone, and 12a80 fails although its first four digits are
// an accepted id, so a prefix match would not do.
TEST(IosUsbIds, OnlyApplesMobileProductIdsAreIphones)
{
    struct Case {
        const char *vendor;
        const char *product;
        bool iphone;
    };
    const Case cases[] = {
        {"05ac", "12a8", true},     // iPhone
        {"05ac", "12ab", true},     // iPad
        {"05AC", "12A8", true},     // upper case
        {"05ac\n", "1290\n", true}, // sysfs files end with a line feed
        {"05ac", "129f", true},
        {"05ac", "12b0", false},
        {"05ac", "1281", false}, // recovery mode: no usbmuxd there
        {"05ac", "024f", false}, // keyboard
        {"05ac", "8286", false}, // Bluetooth module
        {"05ac", "", false},
        {"2ca3", "12a8", false},
        {"", "", false},
        {"05ac", "12a80", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isIosUsbId(QLatin1String(c.vendor), QLatin1String(c.product)), c.iphone)
            << c.vendor << ":" << c.product;
    }
}

// What Linux tells a pilot whose iPhone cannot be listed.
TEST_F(IosDevicesTest, LinuxNamesWhatIsMissingOnlyForAnIphone)
{
    struct Case {
        const char *what;
        const char *product; // of the Apple device in sysfs
        bool afcclient;
        // Whether afc_courier is offered as a candidate, which can replace afcclient.
        bool ownTool;
        bool ideviceId;
        // Drives two things together: whether the socket path exists and whether idevice_id lists
        // a device.
        bool usbmuxd;
        const char *expected; // the start of the answer
    };
    // An error needs an attached iPhone or iPad: with product 024f even a machine without AFC
    // tools or without usbmuxd answers "listed 0". For 12a8 the rows take away one requirement at
    // a time, so each message names the right one. The iPad row has no afcclient but does have
    // afc_courier, and that is enough to list it.
    const Case cases[] = {
        {"keyboard, no tools", "024f", false, false, true, true, "listed 0"},
        {"iPhone, no AFC program", "12a8", false, false, true, true,
         "IOS_AFC_SYSTEM_TOOLS_MISSING: An iPhone or iPad is attached, but neither afcclient"},
        {"iPhone, no idevice_id", "12a8", false, true, false, true,
         "IOS_AFC_SYSTEM_TOOLS_MISSING: An iPhone or iPad is attached, but idevice_id"},
        {"iPhone, usbmuxd not running", "12a8", false, true, true, false,
         "IOS_AFC_SYSTEM_TOOLS_MISSING: An iPhone or iPad is attached, but usbmuxd is not "
         "running. An iPhone needs usbmuxd"},
        {"iPad through our tool", "12ab", false, true, true, true, "listed 1"},
        {"keyboard, usbmuxd not running", "024f", true, false, true, false, "listed 0"},
    };
    for (const Case &c : cases) {
        const QString sysfs = scratch.path() + QStringLiteral("/sysfs_") + QLatin1String(c.what);
        writeFile(sysfs + QStringLiteral("/1-4/idVendor"), "05ac\n");
        writeFile(sysfs + QStringLiteral("/1-4/idProduct"), QByteArray(c.product) + "\n");
        options.appleChecks.usbSysfsRoot = sysfs;
        // The fixture has created the file usbmuxd, while nothing creates none, so the path alone
        // decides whether the daemon seems to run.
        options.appleChecks.usbmuxdSocket =
            scratch.path() + (c.usbmuxd ? QStringLiteral("/usbmuxd") : QStringLiteral("/none"));
        options.afcclientTool =
            c.afcclient ? QStringLiteral("afcclient") : QStringLiteral("velto-no-such-afcclient");
        options.ideviceIdTool =
            c.ideviceId ? QStringLiteral("idevice_id") : QStringLiteral("velto-no-such-idevice_id");
        // The script stays in the bin folder for later rows. The candidate list below is what
        // switches the tool off again, as in the last row.
        if (c.ownTool)
            bin.installScript(QStringLiteral("afc_courier"), QStringLiteral("fake_afcclient.py"));
        options.ownAfcToolCandidates =
            c.ownTool ? QStringList{QStringLiteral("afc_courier")} : QStringList{};
        // The unplugged-usbmuxd case lists nothing, as idevice_id does without the daemon.
        ScopedEnv listed("FAKE_IOS_DEVICES",
                         c.usbmuxd ? QByteArray("{\"00008101-000A\": \"\"}") : QByteArray("{}"));
        // A new transport for each row, because transport() would keep the one made with the first
        // row's options.
        IosAfcTransport fresh(options);
        QString answer;
        try {
            answer = QStringLiteral("listed %1").arg(runTask(fresh.getConnectedDevices()).size());
        } catch (const std::exception &error) {
            answer = errorText(error);
        }
        EXPECT_TRUE(answer.startsWith(QLatin1String(c.expected)))
            << c.what << ": " << answer.toStdString();
        // The Windows messages share the IOS_AFC_ prefix, so this makes sure that no row drifts
        // into them.
        EXPECT_FALSE(answer.contains(QStringLiteral("Windows"))) << c.what;
    }
}

// Both sc and reg fail here, so no check can end the search early and the log shows the full
// sequence: one Plug and Play query, two service names, then two registry branches. A success from
// sc would cut the list short.
TEST_F(IosDevicesTest, DriverChecksAskServiceThenRegistryInOrder)
{
    QFile::remove(bin.dir() + QStringLiteral("/afcclient"));
    options.afcclientTool = QStringLiteral("velto-no-such-afcclient");
    installWindowsTool(QStringLiteral("powershell"), 0, QStringLiteral("Apple iPhone"));
    installWindowsTool(QStringLiteral("sc"), 1060);
    installWindowsTool(QStringLiteral("reg"), 1);
    // The answer is dropped on purpose; the call is made for the log it leaves behind.
    devicesError();
    const QStringList expected = {
        QStringLiteral("-NoProfile -Command ") + applePnpQueryCommand(),
        QStringLiteral("query Apple Mobile Device Service"),
        QStringLiteral("query AppleMobileDeviceService"),
        QStringLiteral(
            "query HKLM\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall /s "
            "/f "
            "Apple Mobile Device Support"),
        QStringLiteral(
            "query HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall /s /f Apple "
            "Mobile Device Support"),
    };
    EXPECT_EQ(windowsToolRuns(), expected);
}

// The fake where exits with 0 for idevice_id alone, so afcclient counts as missing although PATH
// holds it. With an iPhone reported and the driver service present, that leads to the tools
// message.
TEST_F(IosDevicesTest, WhereDecidesWhetherABareToolExistsOnWindows)
{
    options.useWhereCommand = true;
    // "where" finds idevice_id but not afcclient, although both are on PATH.
    bin.installShell(QStringLiteral("where"), QStringLiteral("[ \"$1\" = idevice_id ]"));
    installWindowsTool(QStringLiteral("powershell"), 0, QStringLiteral("iPhone"));
    installWindowsTool(QStringLiteral("sc"), 0);
    EXPECT_EQ(devicesError(), QLatin1String(kToolsMissing));
}

TEST_F(IosDevicesTest, RealIdeviceIdWithoutUsbmuxdGivesAnEmptyList)
{
    // The fakes have to go before findProgram runs, or it would find them instead of an installed
    // program. The two skips keep the result independent of the machine.
    QFile::remove(bin.dir() + QStringLiteral("/idevice_id"));
    QFile::remove(bin.dir() + QStringLiteral("/idevicename"));
    if (findProgram(QStringLiteral("idevice_id")).isEmpty())
        GTEST_SKIP() << "libimobiledevice-utils is not installed";
    if (QFileInfo::exists(QStringLiteral("/var/run/usbmuxd")))
        GTEST_SKIP() << "usbmuxd runs here, so real devices may be listed";
    // It prints "ERROR: Unable to retrieve device list!" and ends with 255.
    EXPECT_EQ(devicesError(), QStringLiteral("listed 0"));
}

// The program runs as a separate process, so the fixture's options do not reach it. The fake tools
// on PATH and the FAKE_ variables in the environment are what shape its answer.
TEST_F(IosDevicesTest, CommandLineToolListsTheIphone)
{
    ASSERT_TRUE(QFileInfo(cliPath()).isExecutable()) << cliPath().toStdString();
    // The other kinds must not reach for real tools or devices of this machine.
    bin.installShell(QStringLiteral("adb"),
                     QStringLiteral("echo 'List of devices attached'; echo"));
    const QString home = scratch.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    const CliRun run = runBuiltCli({QStringLiteral("devices")}, home);
    const QString out = QString::fromUtf8(run.out);
    // The line is kind, id and name separated by tabs; asking for the whole line also fixes that
    // order.
    EXPECT_TRUE(out.contains(
        QStringLiteral("iosAfc\tios-afc:%1\tPilot's iPhone\n").arg(QLatin1String(kUdid))))
        << out.toStdString() << run.err.toStdString();
}

} // namespace
