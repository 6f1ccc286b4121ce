#include "transports/device_readiness.h"

#include "platform/app_paths.h"
#include "transports/adb/adb_executable_resolver.h"
#include "transports/ios/afc_program.h"

#include <QDir>
#include <QFileInfo>

namespace velto {

namespace {

QString firstExisting(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// A tool of ours: beside the program, then on PATH.
QString findOwnTool(const DeviceReadinessPlaces &places, const QString &name)
{
    if (!places.toolFolder.isEmpty()) {
        QString beside = QDir(places.toolFolder).filePath(name);
        if (!findProgram(beside, places.environment).isEmpty())
            return beside;
    }
    return findProgram(name, places.environment);
}

QString adbProgram(const DeviceReadinessPlaces &places)
{
    QString onPath = findProgram(QStringLiteral("adb"), places.environment);
    if (!onPath.isEmpty())
        return onPath;
    adb::AdbSearchPlaces search;
    search.environment = places.environment;
    return firstExisting(adb::adbCandidatePaths(search));
}

ReadinessCheck check(const char *channel, const QString &found, const QString &what,
                     const QString &missing)
{
    const bool ok = !found.isEmpty();
    return {QLatin1String(channel), ok, what + QStringLiteral(": ") + (ok ? found : missing)};
}

} // namespace

DeviceReadinessPlaces DeviceReadinessPlaces::current()
{
    DeviceReadinessPlaces places;
    places.toolFolder = executableFolder();
    return places;
}

QList<ReadinessCheck> checkDeviceReadiness(const DeviceReadinessPlaces &places)
{
    QList<ReadinessCheck> checks;
    checks << check("ADB", adbProgram(places), QStringLiteral("adb"),
                    QStringLiteral("not found (sudo apt install adb)"));
    QStringList rules;
    for (const QString &folder : places.udevRuleFolders)
        rules << QDir(folder).filePath(QStringLiteral("60-veltolink.rules"));
    checks << check("ADB", firstExisting(rules), QStringLiteral("udev rule for DJI devices"),
                    QStringLiteral("not installed (see \"Devices on Linux\" in the README)"));

    QStringList daemons;
    for (const QString &folder : places.daemonFolders)
        daemons << QDir(folder).filePath(QStringLiteral("usbmuxd"));
    const QString usbmuxd = firstExisting(daemons);
    QString usbmuxdState;
    if (!usbmuxd.isEmpty()) {
        // Debian starts it from its udev rule when an iPhone is plugged in.
        usbmuxdState = QFileInfo::exists(places.usbmuxdSocket)
                           ? usbmuxd + QStringLiteral(", running")
                           : usbmuxd + QStringLiteral(", starts when an iPhone is plugged in");
    }
    checks << check("iPhone", usbmuxdState, QStringLiteral("usbmuxd"),
                    QStringLiteral("not installed (sudo apt install usbmuxd)"));
    checks << check("iPhone", findProgram(QStringLiteral("idevice_id"), places.environment),
                    QStringLiteral("idevice_id"),
                    QStringLiteral("not found (sudo apt install libimobiledevice-utils)"));
    // The program the iOS transport would start: afcclient, else ours.
    const AfcProgramChoice afc =
        chooseAfcProgram(QString(), QStringLiteral("afcclient"),
                         ownAfcToolCandidates(places.toolFolder), places.environment);
    checks << check("iPhone", findProgram(afc.program, places.environment),
                    QStringLiteral("file tool (afcclient or afc_courier)"),
                    QStringLiteral("not found (reinstall VeltoLink)"));

    checks << check("MTP", findOwnTool(places, QStringLiteral("mtp_courier")),
                    QStringLiteral("mtp_courier (libmtp)"),
                    QStringLiteral("not found (reinstall VeltoLink)"));
    const QString gvfs = firstExisting(places.gvfsMtpDaemons);
    // GVFS is optional: without it mtp_courier reaches the phone.
    checks << ReadinessCheck{
        QStringLiteral("MTP"), true,
        QStringLiteral("GVFS MTP mounts: ") +
            (gvfs.isEmpty() ? QStringLiteral("not installed (optional)") : gvfs)};
    return checks;
}

QStringList describeDeviceReadiness(const QList<ReadinessCheck> &checks)
{
    QStringList lines;
    for (const ReadinessCheck &check : checks) {
        lines << check.channel + QStringLiteral(": ") +
                     (check.ok ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) +
                     check.text;
    }
    return lines;
}

} // namespace velto
