#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"

#include "core/errors.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "missions/mission_backup.h"
#include "missions/mission_overwrite.h"
#include "platform/app_paths.h"
#include "platform/startup_diagnostics.h"

#include <QDir>

namespace velto::cli {

namespace {

// Rendering traces go to standard output, which belongs to the command's own report.
QCoro::Task<std::optional<QByteArray>> renderQuietly(QByteArray kmzBytes, QString)
{
    co_return co_await renderMissionPreviewPng(kmzBytes, QString());
}

QCoro::Task<int> runSend(CliContext &context, QStringList arguments)
{
    const bool noBackup = arguments.removeAll(QStringLiteral("--no-backup")) > 0;
    if (arguments.size() != 3)
        co_return usageError(context, sendCommand(),
                             QStringLiteral("needs LOCAL.kmz, DEVICE and UUID"));
    const QString localPath = arguments.at(0);
    const QByteArray localBytes = readInputFile(localPath);
    // DJI Fly keeps whatever lands in the mission folder; a file it cannot read would
    // leave the pilot with a broken mission on the controller.
    if (!KmzWaypointParser::inspect(localBytes).hasWaylinesWpml)
        throw StateError(localPath +
                         QStringLiteral(" is not a DJI waypoint mission (no waylines.wpml)"));

    const Device device = co_await findDeviceById(context, arguments.at(1));
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    const Mission target = co_await findDeviceMission(*service, device, arguments.at(2));

    QString backupNote;
    if (!noBackup) {
        const QString backupsRoot = appSupportFolder() + QStringLiteral("/backups");
        const MissionBackup backup =
            co_await backupDeviceMission(*service, device, target, backupsRoot);
        context.out << "Backup of " << target.uuid << " saved to "
                    << QDir::toNativeSeparators(backup.folder) << '\n';
        if (!backup.previewError.isEmpty())
            context.out << "Backup has no preview: " << backup.previewError << '\n';
        context.out.flush();
        backupNote = QStringLiteral(" (the previous mission is in ") +
                     QDir::toNativeSeparators(backup.folder) + QStringLiteral(")");
    }

    const MissionOverwriteOutcome outcome = co_await overwriteDeviceMission(
        *service, device, localPath, target, &renderQuietly,
        [](const QString &line) { diagLog(QStringLiteral("[CLI] ") + line); });

    // A transport can report success and still leave other bytes behind (an MTP copy that
    // was cut short, a full device); only reading the file back tells.
    const std::optional<QByteArray> written =
        co_await service->transport().readFileBytes(device, outcome.kmzDestination);
    if (!written || *written != localBytes)
        throw StateError(
            QStringLiteral("read-back of ") + outcome.kmzDestination +
            QStringLiteral(" does not match ") + localPath + QStringLiteral(" (device holds ") +
            QString::number(written ? written->size() : 0) + QStringLiteral(" bytes, sent ") +
            QString::number(localBytes.size()) + QStringLiteral(")") + backupNote);

    context.out << "Sent " << localPath << " -> " << outcome.kmzDestination << '\n';
    if (outcome.previewDestination)
        context.out << "Preview written to " << *outcome.previewDestination << '\n';
    else
        context.out << "Preview left unchanged\n";
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand sendCommand()
{
    return {
        QStringLiteral("send"),
        QStringLiteral("send LOCAL.kmz DEVICE UUID [--no-backup]"),
        QStringLiteral("Overwrite a device mission with a local KMZ file, keeping its UUID."),
        QStringLiteral(
            "DJI Fly only shows missions it created, so a route is sent by replacing an "
            "existing mission: its file and its preview picture (drawn from LOCAL.kmz) are "
            "written in place.\n"
            "First the device's current file and preview are saved under the app's data "
            "folder in backups/DEVICE/UUID/TIMESTAMP/ (printed); --no-backup skips that. "
            "Afterwards the mission file is read back and compared with LOCAL.kmz; a "
            "difference is reported as a failure.\n"
            "DEVICE is the id printed by \"veltolink-cli devices\"."),
        &runSend,
    };
}

} // namespace velto::cli
