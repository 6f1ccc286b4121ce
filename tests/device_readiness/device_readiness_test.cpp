// What the connection guide shows about this machine: each channel's parts found or
// named as missing, over a scratch file system.

#include "test_support.h"
#include "transports/device_readiness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::writeFile;

namespace {

struct Machine {
    QTemporaryDir root;

    QString path(const QString &relative) const { return root.filePath(relative); }
    void program(const QString &relative) const
    {
        const QString file = writeFile(path(relative), "#!/bin/sh\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    DeviceReadinessPlaces places() const
    {
        DeviceReadinessPlaces places;
        places.environment = QProcessEnvironment();
        places.environment.insert(QStringLiteral("PATH"), path(QStringLiteral("bin")));
        places.environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        places.toolFolder = path(QStringLiteral("app"));
        places.usbmuxdSocket = path(QStringLiteral("run/usbmuxd"));
        places.daemonFolders = {path(QStringLiteral("sbin"))};
        places.udevRuleFolders = {path(QStringLiteral("etc/udev")),
                                  path(QStringLiteral("lib/udev"))};
        places.gvfsMtpDaemons = {path(QStringLiteral("libexec/gvfsd-mtp"))};
        return places;
    }
};

QStringList textsOf(const QList<ReadinessCheck> &checks, bool ok)
{
    QStringList texts;
    for (const ReadinessCheck &check : checks) {
        if (check.ok == ok)
            texts << check.channel + QStringLiteral(" ") +
                         check.text.section(QLatin1Char(':'), 0, 0);
    }
    return texts;
}

} // namespace

TEST(DeviceReadiness, AnEmptyMachineNamesEveryMissingPartAndItsPackage)
{
    Machine machine;
    const QList<ReadinessCheck> checks = checkDeviceReadiness(machine.places());
    EXPECT_EQ(textsOf(checks, false),
              (QStringList{"ADB adb", "ADB udev rule for DJI devices", "iPhone usbmuxd",
                           "iPhone idevice_id", "iPhone file tool (afcclient or afc_courier)",
                           "MTP mtp_courier (libmtp)"}));
    const QStringList lines = describeDeviceReadiness(checks);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("iPhone: \u2717 usbmuxd: not installed (sudo apt install usbmuxd)")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("MTP: \u2713 GVFS MTP mounts: not installed (optional)")));
}

TEST(DeviceReadiness, AReadyMachineShowsWhereEachPartIs)
{
    Machine machine;
    machine.program(QStringLiteral("home/Android/Sdk/platform-tools/adb"));
    machine.program(QStringLiteral("bin/idevice_id"));
    machine.program(QStringLiteral("sbin/usbmuxd"));
    machine.program(QStringLiteral("app/afc_courier"));
    machine.program(QStringLiteral("app/mtp_courier"));
    writeFile(machine.path(QStringLiteral("lib/udev/60-veltolink.rules")), "rule");
    writeFile(machine.path(QStringLiteral("libexec/gvfsd-mtp")), "daemon");
    const QList<ReadinessCheck> checks = checkDeviceReadiness(machine.places());
    EXPECT_TRUE(textsOf(checks, false).isEmpty()) << textsOf(checks, false).join(',').toStdString();
    const QStringList lines = describeDeviceReadiness(checks);
    const QStringList expected = {
        "ADB: \u2713 adb: " + machine.path("home/Android/Sdk/platform-tools/adb"),
        "ADB: \u2713 udev rule for DJI devices: " + machine.path("lib/udev/60-veltolink.rules"),
        "iPhone: \u2713 usbmuxd: " + machine.path("sbin/usbmuxd") +
            ", starts when an iPhone is plugged in",
        "iPhone: \u2713 idevice_id: " + machine.path("bin/idevice_id"),
        "iPhone: \u2713 file tool (afcclient or afc_courier): " + machine.path("app/afc_courier"),
        "MTP: \u2713 mtp_courier (libmtp): " + machine.path("app/mtp_courier"),
        "MTP: \u2713 GVFS MTP mounts: " + machine.path("libexec/gvfsd-mtp"),
    };
    EXPECT_EQ(lines, expected);

    // A system afcclient is what the transport uses then, so the guide names it.
    machine.program(QStringLiteral("bin/afcclient"));
    writeFile(machine.path(QStringLiteral("run/usbmuxd")), {});
    const QStringList again = describeDeviceReadiness(checkDeviceReadiness(machine.places()));
    EXPECT_TRUE(again.contains("iPhone: \u2713 file tool (afcclient or afc_courier): " +
                               machine.path("bin/afcclient")));
    EXPECT_TRUE(
        again.contains("iPhone: \u2713 usbmuxd: " + machine.path("sbin/usbmuxd") + ", running"));
}
