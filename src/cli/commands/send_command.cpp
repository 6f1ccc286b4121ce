#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"
#include "cli/commands/mission_sending.h"

#include "core/errors.h"
#include "missions/mission_backup.h"

#include <QFileInfo>

namespace velto::cli {

namespace {

QCoro::Task<int> runSend(CliContext &context, CommandArguments arguments)
{
    if (arguments.positional.size() != 3)
        co_return usageError(context, sendCommand(),
                             QStringLiteral("needs LOCAL.kmz, DEVICE and UUID"));
    const QString localPath = arguments.positional.at(0);
    // "send DEVICE UUID file.kmz" (the order of the other commands) is a usage error, not
    // a file named like the device that cannot be read.
    if (!QFileInfo(localPath).isFile() &&
        arguments.positional.at(2).endsWith(QLatin1String(".kmz"), Qt::CaseInsensitive))
        co_return usageError(context, sendCommand(), QStringLiteral("the local file comes first"));
    // Read once: these checked bytes are what reaches the device, whatever happens to the
    // file meanwhile.
    const QByteArray localBytes = readInputFile(localPath);
    if (!isReadableWaypointMission(localBytes))
        throw StateError(localPath + QStringLiteral(" is not a DJI waypoint mission (it needs a "
                                                    "waylines.wpml entry with waypoints)"));

    const Device device = co_await findDeviceById(context, arguments.positional.at(1));
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    const Mission target = co_await findDeviceMission(*service, device, arguments.positional.at(2));

    SafeOverwriteRequest request;
    request.device = device;
    request.target = target;
    request.missionBytes = localBytes;
    request.sourceLabel = localPath;
    request.force = arguments.has(QStringLiteral("--force"));
    co_return co_await sendSafely(context, QStringLiteral("send"), *service, std::move(request));
}

} // namespace

CliCommand sendCommand()
{
    return {
        QStringLiteral("send"),
        QStringLiteral("send [--force] [--] LOCAL.kmz DEVICE UUID"),
        QStringLiteral("Overwrite a device mission with a local KMZ file, keeping its UUID."),
        QStringLiteral(
            "DJI Fly only shows missions it created, so a route is sent by replacing an "
            "existing mission: its file and its preview picture (drawn from LOCAL.kmz) are "
            "written in place.\n"
            "Steps (printed on standard error): the device's current mission file and preview "
            "are backed up and the copy is checked against the device; the mission is sent and "
            "read back byte for byte; then the preview follows. If anything fails, or the "
            "command is interrupted (Ctrl+C, SIGTERM), the backup is put back and the command "
            "says either \"device restored to the previous version\" or \"restore failed; the "
            "previous version is at <backup path>\".\n"
            "Backups live in the app's data folder under backups/DEVICE/UUID/TIME/ (the folder "
            "is printed). \"veltolink-cli restore DEVICE UUID\" lists them, and "
            "\"veltolink-cli restore DEVICE UUID BACKUP\" puts one back the same safe way.\n"
            "--force: send even when the device's own mission file is not a readable mission "
            "(it is still backed up).\n"
            "Exit status: 0 sent; 1 failed or refused (the device holds its previous mission); "
            "3 failed and the restore failed too.\n"
            "DEVICE is the id printed by \"veltolink-cli devices\"; put \"--\" before a file "
            "name that starts with \"-\"."),
        &runSend,
        {QStringLiteral("--force")},
    };
}

} // namespace velto::cli
