#pragma once

// What this machine has for each device channel outside Windows, found with file checks
// only (no program is started), so the connection guide can show what is missing before
// a phone is plugged in.

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velto {

struct DeviceReadinessPlaces {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where VeltoLink's own tools are looked for first (the running program's folder).
    QString toolFolder;
    QString usbmuxdSocket = QStringLiteral("/var/run/usbmuxd");
    // System folders outside a user's PATH that hold daemons.
    QStringList daemonFolders = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
    // Every folder udev reads rules from.
    QStringList udevRuleFolders = {
        QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
        QStringLiteral("/usr/local/lib/udev/rules.d"), QStringLiteral("/usr/lib/udev/rules.d"),
        QStringLiteral("/lib/udev/rules.d")};
    // GVFS's MTP back-end.
    QStringList gvfsMtpDaemons = {QStringLiteral("/usr/libexec/gvfsd-mtp"),
                                  QStringLiteral("/usr/lib/gvfs/gvfsd-mtp")};

    // This process' environment and folder.
    static DeviceReadinessPlaces current();
};

struct ReadinessCheck {
    // "ADB", "iPhone" or "MTP".
    QString channel;
    bool ok = false;
    // One line: what was checked, what was found, what to do when it is missing.
    QString text;
};

// In order: ADB (adb, the udev rule), iPhone (usbmuxd, idevice_id, the AFC program), MTP
// (mtp_courier, GVFS).
QList<ReadinessCheck> checkDeviceReadiness(const DeviceReadinessPlaces &places);

// "ADB: ✓ adb: /usr/bin/adb" lines, one per check ("✗" for a missing part).
QStringList describeDeviceReadiness(const QList<ReadinessCheck> &checks);

} // namespace velto
