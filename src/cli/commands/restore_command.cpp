#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"
#include "cli/commands/mission_sending.h"

#include "core/errors.h"
#include "missions/mission_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::cli {

namespace {

QByteArray readPicture(const std::optional<QString> &path)
{
    if (!path)
        return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QCoro::Task<int> runRestore(CliContext &context, CommandArguments arguments)
{
    const QStringList &positional = arguments.positional;
    if (positional.size() != 2 && positional.size() != 3)
        co_return usageError(context, restoreCommand(),
                             QStringLiteral("needs DEVICE, UUID and optionally BACKUP"));
    const QString deviceId = positional.at(0);
    const QString uuid = positional.at(1);

    if (positional.size() == 2) {
        // Listing needs no device: the backups are on this PC.
        const Device named{deviceId, deviceId, ConnectionType::adb};
        const QStringList folders = listMissionBackups(backupsRoot(), named, uuid);
        if (folders.isEmpty()) {
            context.err << "veltolink-cli restore: no backups of " << uuid << " from " << deviceId
                        << " in " << QDir::toNativeSeparators(backupsRoot()) << '\n';
            context.err.flush();
            co_return 1;
        }
        for (const QString &folder : folders)
            context.out << QDir::toNativeSeparators(folder) << '\n';
        context.out.flush();
        co_return 0;
    }

    const MissionBackup backup = readMissionBackup(QDir::fromNativeSeparators(positional.at(2)));

    const Device device = co_await findDeviceById(context, deviceId);
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    const Mission target = co_await findDeviceMission(*service, device, uuid);

    SafeOverwriteRequest request;
    request.device = device;
    request.target = target;
    request.missionBytes = backup.kmzBytes;
    request.sourceLabel = QDir::toNativeSeparators(backup.kmzPath);
    request.force = arguments.has(QStringLiteral("--force"));
    request.acceptUnreadableSource = !backup.readableMission;
    request.previewPictureBytes = readPicture(backup.previewPath);
    co_return co_await sendSafely(context, QStringLiteral("restore"), *service, std::move(request));
}

} // namespace

CliCommand restoreCommand()
{
    return {
        QStringLiteral("restore"),
        QStringLiteral("restore [--force] DEVICE UUID [BACKUP]"),
        QStringLiteral("List the backups of a device mission, or put one back."),
        QStringLiteral(
            "Without BACKUP: prints the backup folders send made of this mission, newest "
            "first (no device needed).\n"
            "With BACKUP (one of those folders, or the mission file in it, which is then "
            "sent exactly): writes the backed up mission and its preview over the device mission "
            "the same safe way send does: "
            "the current mission is backed up first, the result is read back, and a failure "
            "puts the current mission back. Exit statuses as for send."),
        &runRestore,
        {QStringLiteral("--force")},
    };
}

} // namespace velto::cli
