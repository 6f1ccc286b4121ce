#include "transports/adb/adb_devices_parser.h"

#include <QRegularExpression>
#include <QSet>

namespace velto::adb {

namespace {

void classify(AdbListedDevice &device)
{
    const QString model = device.model.toLower();
    const QString code = device.deviceCode.toLower();
    device.djiRcController =
        model.startsWith(QLatin1String("dji_rc")) || model.contains(QLatin1String("dji-rc")) ||
        model.contains(QLatin1String("djirc")) || code == QLatin1String("rc520");
    device.rcPro2 = model == QLatin1String("dji_rc_pro_2") || code == QLatin1String("rc520");
}

std::optional<QString> fieldValue(const QString &field, QLatin1String prefix)
{
    if (field.startsWith(prefix) && field.size() > prefix.size())
        return field.mid(prefix.size());
    return std::nullopt;
}

} // namespace

QList<AdbListedDevice> parseAdbDevicesOutput(const QString &output)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QList<AdbListedDevice> devices;
    QSet<QString> seen;
    for (const QString &rawLine : output.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("List of devices attached")))
            continue;
        const QStringList fields = line.split(whitespace);
        if (fields.size() < 2 || fields[0].isEmpty() || fields[1] != QLatin1String("device"))
            continue;
        if (seen.contains(fields[0]))
            continue;
        seen.insert(fields[0]);

        AdbListedDevice device;
        device.serial = fields[0];
        for (const QString &field : fields.mid(2)) {
            if (const auto model = fieldValue(field, QLatin1String("model:")))
                device.model = *model;
            else if (const auto code = fieldValue(field, QLatin1String("device:")))
                device.deviceCode = *code;
        }
        classify(device);
        device.name = device.model.isEmpty()
                          ? device.serial
                          : QString(device.model).replace(QLatin1Char('_'), QLatin1Char(' '));
        devices << device;
    }
    return devices;
}

QList<AdbUnusableDevice> parseUnusableAdbDevices(const QString &output)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QList<AdbUnusableDevice> devices;
    for (const QString &rawLine : output.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("List of devices attached")) ||
            line.startsWith(QLatin1Char('*')) || line.startsWith(QLatin1String("adb")))
            continue;
        const QStringList fields = line.split(whitespace);
        if (fields.size() < 2 || fields[1] == QLatin1String("device"))
            continue;
        // "SERIAL\tno permissions (user in plugdev group; ...); see [...]"
        if (fields[1] == QLatin1String("no") && fields.size() > 2 &&
            fields[2].startsWith(QLatin1String("permissions"))) {
            devices << AdbUnusableDevice{fields[0], QStringLiteral("no permissions")};
            continue;
        }
        devices << AdbUnusableDevice{fields[0], fields[1]};
    }
    return devices;
}

std::optional<QString> adbStateHint(const QString &state)
{
    if (state == QLatin1String("unauthorized"))
        return QStringLiteral("Allow USB debugging on the phone: unlock it and accept \"Allow "
                              "USB debugging?\" (tick \"Always allow from this computer\").");
    if (state == QLatin1String("no permissions"))
        return QStringLiteral(
            "No permission to open the USB device: install the udev rule "
            "(VeltoLink's package puts it in /lib/udev/rules.d/60-veltolink.rules; other makers' "
            "phones: sudo apt install android-sdk-platform-tools-common), then run "
            "\"sudo udevadm control --reload-rules && sudo udevadm trigger\" and plug the "
            "cable in again.");
    if (state == QLatin1String("offline"))
        return QStringLiteral("The phone is offline for adb: unplug and replug the cable, or turn "
                              "USB debugging off and on again.");
    if (state == QLatin1String("recovery") || state == QLatin1String("bootloader") ||
        state == QLatin1String("sideload") || state == QLatin1String("rescue"))
        return QStringLiteral("The phone is in ") + state +
               QStringLiteral(" mode: start it normally to reach DJI Fly's missions.");
    return std::nullopt;
}

QStringList adbListingHints(const QString &output)
{
    QStringList hints;
    for (const AdbUnusableDevice &device : parseUnusableAdbDevices(output)) {
        const std::optional<QString> hint = adbStateHint(device.state);
        if (hint && !hints.contains(*hint))
            hints << *hint;
    }
    return hints;
}

QString djiRcDetectionLogLine(const AdbListedDevice &device)
{
    if (!device.djiRcController)
        return {};
    const QString head = device.rcPro2
                             ? QStringLiteral("[ADB] detected RC Pro 2 on ADB: serial=")
                             : QStringLiteral("[ADB] detected DJI RC controller on ADB: serial=");
    const auto orUnknown = [](const QString &value) {
        return value.isEmpty() ? QStringLiteral("unknown") : value;
    };
    return head + device.serial + QStringLiteral(" model=") + orUnknown(device.model) +
           QStringLiteral(" device=") + orUnknown(device.deviceCode);
}

const QStringList &friendlyNameCommands()
{
    static const QStringList commands = {
        QStringLiteral("settings get global device_name"),
        QStringLiteral("settings get secure bluetooth_name"),
        QStringLiteral("getprop persist.sys.device_name"),
        QStringLiteral("getprop ro.config.marketing_name"),
    };
    return commands;
}

std::optional<QString> usableFriendlyName(int exitCode, const QString &output)
{
    if (exitCode != 0)
        return std::nullopt;
    const QString withoutCr = QString(output).remove(QLatin1Char('\r'));
    for (const QString &rawLine : withoutCr.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const QString lower = line.toLower();
        if (lower == QLatin1String("null") || lower == QLatin1String("unknown") ||
            lower.startsWith(QLatin1String("error:")) ||
            lower.startsWith(QLatin1String("* daemon ")))
            continue;
        return line;
    }
    return std::nullopt;
}

} // namespace velto::adb
