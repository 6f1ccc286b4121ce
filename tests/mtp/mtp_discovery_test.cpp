/*
 * Checks which phones getConnectedDevices() lists, under which names and ids, and how its sources
 * are combined. Portable devices from the PowerShell script come first; if there are none, mounted
 * folders are searched, and with libmtpDevices set, phones reported by mtp_courier are added after
 * the mounts. The tests build folders in a FakeWpdWorld or dictate a reply, then compare the
 * listed names. Switches in MtpTransportOptions select the platform rules, so the Windows
 * behaviour and the other one can both be tested on the same machine.
 */
#include "qt_printers.h"
#include "transports/mtp/mtp_transport.h"

#include "core/errors.h"
#include "mtp_fake_device.h"
#include "transports/mtp/mtp_device_id.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::fakeShellPath;
using velto::test::FakeWpdWorld;
using velto::test::runTask;

namespace {

// Keeps the order of the list, so a comparison with the result checks the order of the devices as
// well.
QStringList names(const QList<Device> &devices)
{
    QStringList result;
    for (const Device &device : devices)
        result << device.name;
    return result;
}

} // namespace

TEST(MtpDiscovery, ListsPortableDevicesWithAndroidOrGenericNames)
{
    FakeWpdWorld world;
    // Android found at each of the places the script looks.
    world.addDevice(QStringLiteral("Pixel 8"));
    QDir().mkpath(world.devicePath(QStringLiteral("Pixel 8"),
                                   QStringLiteral("Internal shared storage/Android")));
    world.addDevice(QStringLiteral("DJI RC"));
    QDir().mkpath(world.devicePath(QStringLiteral("DJI RC"),
                                   QStringLiteral("Memoria condivisa interna/Android")));
    world.addDevice(QStringLiteral("Tab"));
    QDir().mkpath(world.devicePath(QStringLiteral("Tab"), QStringLiteral("SD card/Android")));
    // No Android anywhere: still listed, marked generic.
    world.addDevice(QStringLiteral("Camera"));
    QDir().mkpath(world.devicePath(QStringLiteral("Camera"), QStringLiteral("Storage/DCIM")));

    MtpTransport transport(world.options());
    const QList<Device> devices = runTask(transport.getConnectedDevices());
    // The name carries the outcome of the Android search: a device with an Android folder in one
    // of its storages is "MTP" plus its name, and one without also gets the "(generic)" suffix.
    // The expected order is alphabetical, not the order in which the devices were added.
    EXPECT_EQ(names(devices),
              (QStringList{QStringLiteral("MTP Camera (generic)"), QStringLiteral("MTP DJI RC"),
                           QStringLiteral("MTP Pixel 8"), QStringLiteral("MTP Tab")}));
    for (const Device &device : devices) {
        EXPECT_EQ(device.connectionType, ConnectionType::mtp);
        // Turns the display name back into the folder name: "MTP Camera (generic)" loses its first
        // four characters and the suffix, leaving "Camera", from which the expected Shell path is
        // built.
        EXPECT_EQ(mtp::windowsWpdPath(device.id),
                  fakeShellPath(device.name.mid(4).remove(QStringLiteral(" (generic)"))));
    }
}

// The match ignores case and may lie anywhere in the name, so "Pilot's IPAD Pro" is skipped too.
// Skipped devices are not included in the logged count of parsed ones.
TEST(MtpDiscovery, AppleDevicesAreLeftToTheIosTransport)
{
    FakeWpdWorld world;
    world.addDevice(QStringLiteral("Apple iPhone"));
    world.addDevice(QStringLiteral("Pilot's IPAD Pro"));
    world.addDevice(QStringLiteral("iPod touch"));
    world.addDevice(QStringLiteral("Pixel"));
    velto::test::DiagnosticsTail log;
    MtpTransport transport(world.options());
    EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
              QStringList{QStringLiteral("MTP Pixel (generic)")});
    EXPECT_TRUE(log.appended().contains(
        QLatin1String("[MTP/WPD] skipped Apple mobile device in MTP list: Apple iPhone")));
    EXPECT_TRUE(log.appended().contains(QLatin1String("[MTP/WPD] devices parsed=1")));
}

TEST(MtpDiscovery, NonAsciiDeviceNamesRoundTripThroughTheId)
{
    FakeWpdWorld world;
    const QString name = QStringLiteral("Télécommande ✈ 控制器");
    world.addDevice(name);
    // Writing this file also creates the Android folder, so the name expected below has no
    // "(generic)" suffix.
    world.file(name, QStringLiteral("Internal shared storage/Android/data/x.txt"), "x");
    MtpTransport transport(world.options());
    const QList<Device> devices = runTask(transport.getConnectedDevices());
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().name, QStringLiteral("MTP ") + name);
    EXPECT_EQ(mtp::windowsWpdPath(devices.first().id), fakeShellPath(name));
    // And the decoded path finds the device again.
    EXPECT_TRUE(runTask(
        transport.fileExists(devices.first(), QStringLiteral("/sdcard/Android/data/x.txt"))));
}

// Five elements give three devices. The one without a name is called "Portable Device"; the one
// without an id and the bare number 7 are dropped. B stays generic because its hasAndroid is the
// string "true" and not the boolean. The order of the reply is kept.
TEST(MtpDiscovery, DevicesReplyElementsAreReadDefensively)
{
    FakeWpdWorld world;
    world.setEnv("FAKE_WPD_MODE",
                 "reply:{\"ok\":true,\"data\":[{\"id\":\"dev-a\"},{\"name\":\"no id\"},"
                 "{\"id\":\"dev-b\",\"name\":\"B\",\"hasAndroid\":\"true\"},7,"
                 "{\"id\":\"dev-c\",\"name\":\"C\",\"hasAndroid\":true}]}");
    MtpTransport transport(world.options());
    const QList<Device> devices = runTask(transport.getConnectedDevices());
    EXPECT_EQ(names(devices),
              (QStringList{QStringLiteral("MTP Portable Device (generic)"),
                           QStringLiteral("MTP B (generic)"), QStringLiteral("MTP C")}));
    EXPECT_EQ(devices.first().id, mtp::encodeWindowsWpdId(QStringLiteral("dev-a")));
}

TEST(MtpDiscovery, MountedStorageIsNotProbedWhenAPortableDeviceExists)
{
    FakeWpdWorld world;
    world.addDevice(QStringLiteral("Pixel"));
    QDir().mkpath(world.tempPath() + QStringLiteral("/media/PHONE/DCIM"));
    MtpTransportOptions options = world.options();
    // The search folder is the parent of the mounts; PHONE below it is the storage, and its folder
    // name becomes the label.
    options.mountSearchFolders = QStringList{world.tempPath() + QStringLiteral("/media")};
    MtpTransport transport(options);
    EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
              QStringList{QStringLiteral("MTP Pixel (generic)")});

    // Without the portable device the same storage is listed.
    QDir(world.devicePath(QStringLiteral("Pixel"), QString())).removeRecursively();
    EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
              QStringList{QStringLiteral("MTP PHONE")});
}

TEST(MtpDiscovery, OutsideWindowsAFailingDevicesActionMeansNoPortableDevices)
{
    for (const char *mode : {"no-namespace", "crash", "invalid-json"}) {
        FakeWpdWorld world;
        world.addDevice(QStringLiteral("Pixel"));
        world.setEnv("FAKE_WPD_MODE", mode);
        QDir().mkpath(world.tempPath() + QStringLiteral("/media/PHONE/Android"));
        MtpTransportOptions options = world.options();
        options.mountSearchFolders = QStringList{world.tempPath() + QStringLiteral("/media")};
        // With this set, a "devices" action that fails counts as an empty answer, and the search
        // goes on to the mounted storage.
        options.portableDevicesOptional = true;
        MtpTransport transport(options);
        EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
                  QStringList{QStringLiteral("MTP PHONE")})
            << mode;

        // The Windows rule: the failure is raised and mounted storage is not probed.
        options.portableDevicesOptional = false;
        // The failure mode is still set and PHONE still exists, so the switch alone makes the
        // difference between a listed mount and a StateError.
        MtpTransport windowsRules(options);
        EXPECT_THROW(runTask(windowsRules.getConnectedDevices()), StateError) << mode;
    }
}

TEST(MtpDiscovery, WithoutAnyPowerShellOnlyMountedStorageIsProbed)
{
    FakeWpdWorld world;
    world.addDevice(QStringLiteral("Pixel"));
    // Makes the check for a usable PowerShell fail, so no action is started at all, unlike the
    // test above, where the "devices" action itself fails.
    world.setEnv("FAKE_WPD_PROBE", "fail");
    QDir().mkpath(world.tempPath() + QStringLiteral("/media/PHONE/Download"));
    MtpTransportOptions options = world.options();
    options.mountSearchFolders = QStringList{world.tempPath() + QStringLiteral("/media")};
    options.portableDevicesOptional = true;
    MtpTransport transport(options);
    EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
              QStringList{QStringLiteral("MTP PHONE")});
    EXPECT_TRUE(world.startedActions().isEmpty());
}

// Linux without PowerShell: after the mounts, the phones libmtp reaches that no GVFS mount
// serves; one another program holds is explained instead of silently missing.
TEST(MtpDiscovery, LibmtpPhonesNoMountServesAreListedAndHeldOnesExplained)
{
    FakeWpdWorld world;
    world.setEnv("FAKE_WPD_PROBE", "fail");
    world.installCourier();
    const QString gvfs = world.tempPath() + QStringLiteral("/gvfs");
    // The folder name ends in MOUNTED1, the serial that the courier reports for the Pixel 7 below.
    // That phone must appear once, as the mount, and not a second time as a libmtp phone.
    QDir().mkpath(gvfs + QStringLiteral("/mtp:host=Google_Pixel_7_MOUNTED1/Internal shared "
                                        "storage/Android"));
    // Three phones for three outcomes: one opened without a mount, one opened with a mount, and
    // one that could not be opened because another program holds it.
    world.setEnv("FAKE_COURIER_DEVICES",
                 R"([{"location":"001/004","vendor":"DJI","product":"RC","serial":"SER1",)"
                 R"("friendlyName":"Pilot RC","opened":true},)"
                 R"({"location":"001/005","vendor":"Google","product":"Pixel 7",)"
                 R"("serial":"MOUNTED1","opened":true},)"
                 R"({"location":"001/006","vendor":"Samsung","product":"Galaxy S21",)"
                 R"("vendorId":"04e8","productId":"6860","opened":false}])");
    MtpTransportOptions options = world.options();
    options.mountSearchFolders = QStringList{gvfs};
    options.portableDevicesOptional = true;
    options.libmtpDevices = true;
    MtpTransport transport(options);
    const QList<Device> devices = runTask(transport.getConnectedDevices());
    // Mounts come before libmtp phones. The friendly name "Pilot RC" is preferred to vendor and
    // product, and the id is built from the serial.
    EXPECT_EQ(names(devices), (QStringList{QStringLiteral("MTP mtp:host=Google_Pixel_7_MOUNTED1"),
                                           QStringLiteral("MTP Pilot RC")}));
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[1].id, QStringLiteral("mtp-lib:SER1"));
    // A held phone beside a GVFS mount is GVFS's: its mount is listed, nothing to explain.
    EXPECT_TRUE(transport.connectionHints().isEmpty());

    // Without any mount (KDE's kiod holds it), the pilot is told what to do.
    QDir(gvfs).removeRecursively();
    // With its mount gone, the Pixel 7 is now listed through libmtp. It has no friendly name, so
    // vendor and product are joined to "Google Pixel 7".
    EXPECT_EQ(names(runTask(transport.getConnectedDevices())),
              (QStringList{QStringLiteral("MTP Pilot RC"), QStringLiteral("MTP Google Pixel 7")}));
    // The hints follow the latest query: empty after the first one, one entry now. The held phone
    // is explained here but is not in the device list.
    const QStringList hints = transport.connectionHints();
    ASSERT_EQ(hints.size(), 1);
    EXPECT_TRUE(hints[0].startsWith(QStringLiteral("The phone Samsung Galaxy S21 is in use")))
        << hints[0].toStdString();

    // Where libmtp is not asked (Windows), such phones are neither listed nor explained.
    options.libmtpDevices = false;
    // The world and the courier's reply are unchanged, so the switch alone empties both the list
    // and the hints.
    MtpTransport withoutLibmtp(options);
    EXPECT_TRUE(runTask(withoutLibmtp.getConnectedDevices()).isEmpty());
    EXPECT_TRUE(withoutLibmtp.connectionHints().isEmpty());
}
