#pragma once

// Reading "adb devices -l" and the friendly-name probes. Pure functions over captured text.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::adb {

struct AdbListedDevice {
    QString serial;
    // Model with "_" shown as blanks, or the serial when the listing names no model.
    QString name;
    // Empty when the listing has no "model:" / "device:" field.
    QString model;
    QString deviceCode;
    bool djiRcController = false;
    // The RC Pro 2 is a DJI RC controller too.
    bool rcPro2 = false;
};

// Devices in the "device" state, in listing order, each serial once. Banner lines
// ("List of devices attached", "* daemon ...") and unauthorized or offline devices are
// skipped; CR LF line ends are fine.
QList<AdbListedDevice> parseAdbDevicesOutput(const QString &output);

// A device adb sees but cannot use: its serial (possibly "????????????" or empty) and
// its state ("unauthorized", "offline", "no permissions", ...).
struct AdbUnusableDevice {
    QString serial;
    QString state;
};

// Devices listed in any state other than "device", in listing order. The state of a
// "no permissions (...)" line is "no permissions".
QList<AdbUnusableDevice> parseUnusableAdbDevices(const QString &output);

// What a pilot has to do about a device in that state; nullopt for states that pass by
// themselves ("authorizing", "connecting") or that no pilot meets.
std::optional<QString> adbStateHint(const QString &state);

// The hints of a listing, each once, in the order their states first appear.
QStringList adbListingHints(const QString &output);

// "[ADB] detected RC Pro 2 on ADB: ..." or "[ADB] detected DJI RC controller on ADB: ...";
// empty for any other device.
QString djiRcDetectionLogLine(const AdbListedDevice &device);

// The device-shell commands asked for a user-given device name, in order.
const QStringList &friendlyNameCommands();

// The name a probe printed, when it is usable: exit status 0 and a line that is not
// "null"/"unknown" and not an error or adb daemon banner.
std::optional<QString> usableFriendlyName(int exitCode, const QString &output);

} // namespace velto::adb
