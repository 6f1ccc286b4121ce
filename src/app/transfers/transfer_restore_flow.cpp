// Putting a backed-up version of a device mission back.

#include "app/transfers/transfer_controller.h"

#include "app/user_prompts.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "l10n/app_localizations.h"
#include "missions/mission_backup.h"
#include "platform/off_loop.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>

namespace velto::app {

namespace {

constexpr int kRestoreButton = 1;
constexpr int kChoicePictureWidth = 192;

struct BackupEntry {
    MissionBackup backup;
    QDateTime time;
    std::optional<int> waypointCount;
    QByteArray previewBytes;
    QImage picture;
};

// Reads every backup folder (mission bytes, waypoint count, picture): blocking work for a
// worker thread. Folders that cannot be read are left out.
QList<BackupEntry> readBackups(const QStringList &folders)
{
    QList<BackupEntry> entries;
    for (const QString &folder : folders) {
        try {
            BackupEntry entry;
            entry.backup = readMissionBackup(folder);
            entry.time = missionBackupTime(folder);
            entry.waypointCount = KmzWaypointParser::inspect(entry.backup.kmzBytes).waypointCount;
            if (entry.backup.previewPath) {
                QFile file(*entry.backup.previewPath);
                if (file.open(QIODevice::ReadOnly))
                    entry.previewBytes = file.readAll();
                QImage image;
                if (image.loadFromData(entry.previewBytes))
                    entry.picture =
                        image.scaledToWidth(kChoicePictureWidth, Qt::SmoothTransformation);
            }
            entries.append(entry);
        } catch (...) {
            // An incomplete folder (a backup cut short) offers nothing to put back.
        }
    }
    return entries;
}

} // namespace

QCoro::Task<void> TransferController::restorePreviousVersion(Mission mission)
{
    QPointer<TransferController> self(this);
    const std::optional<Device> device = m_parts.devices.selectedDevice();
    if (!device || m_isSendingMission)
        co_return;
    if (!serviceFor(*device)) {
        log(QStringLiteral("Mission service not configured for %1.")
                .arg(connectionTypeLabel(device->connectionType)));
        co_return;
    }
    const QStringList folders = listMissionBackups(m_options.backupsRoot, *device, mission.uuid);
    const std::function<QList<BackupEntry>()> read = [folders] {
        return readBackups(folders);
    };
    const QList<BackupEntry> entries = co_await runOffLoop(read);
    if (!self)
        co_return;
    if (entries.isEmpty()) {
        log(QStringLiteral("No backups of mission %1 in %2.")
                .arg(mission.uuid, QDir::toNativeSeparators(m_options.backupsRoot)));
        m_parts.prompts.notify(l10n::tr(QStringLiteral("noMissionBackups")), NoticeKind::info,
                               kFailureNoticeMs);
        co_return;
    }

    QList<PromptChoice> choices;
    for (const BackupEntry &entry : entries) {
        PromptChoice choice;
        choice.title = entry.time.isValid() ? QLocale().toString(entry.time, QLocale::ShortFormat)
                                            : QDir(entry.backup.folder).dirName();
        choice.detail = l10n::tr(
            QStringLiteral("waypoints"),
            {{QStringLiteral("value"),
              entry.waypointCount ? QString::number(*entry.waypointCount) : QStringLiteral("?")}});
        choice.picture = entry.picture;
        choices.append(choice);
    }
    Prompt prompt;
    prompt.guardKey = QStringLiteral("restorePreviousVersion");
    prompt.title = l10n::tr(QStringLiteral("restorePreviousVersionTitle"));
    prompt.body = l10n::tr(QStringLiteral("restorePreviousVersionBody"));
    PromptButton cancel{l10n::tr(QStringLiteral("cancel"))};
    PromptButton restore{l10n::tr(QStringLiteral("restore")), true};
    prompt.buttons = {cancel, restore};
    const int chosen =
        co_await m_parts.prompts.choose(std::move(prompt), std::move(choices), kRestoreButton);
    if (!self)
        co_return;
    if (chosen < 0 || chosen >= entries.size()) {
        log(QStringLiteral("Restore cancelled."));
        co_return;
    }
    const std::optional<Device> deviceNow = m_parts.devices.selectedDevice();
    if (m_isSendingMission || !deviceNow || !sameDevice(*deviceNow, *device)) {
        log(QStringLiteral("Restore cancelled: the device selection changed."));
        co_return;
    }
    const BackupEntry &entry = entries.at(chosen);
    log(QStringLiteral("Restoring mission %1 from %2...")
            .arg(mission.uuid, QDir::toNativeSeparators(entry.backup.folder)));

    OverwriteJob job;
    job.device = *device;
    job.target = mission;
    job.sourceName = QDir::toNativeSeparators(entry.backup.kmzPath);
    job.sourcePath = job.sourceName;
    job.bytes = entry.backup.kmzBytes;
    job.previewPicture = entry.previewBytes;
    job.acceptUnreadableSource = !entry.backup.readableMission;
    job.isImport = false;
    job.successNoticeKey = QStringLiteral("missionRestored");
    co_await runSafeOverwrite(job);
}

} // namespace velto::app
