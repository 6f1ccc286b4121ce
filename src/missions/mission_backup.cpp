#include "missions/mission_backup.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velto {

namespace {

// Device ids are serials, "\\?\usb#vid_..." WPD paths or UDIDs: keep them readable but
// never let them climb out of the backups folder or use characters Windows refuses.
QString safeFolderName(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString name = text;
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("device") : name;
}

QString fileNameOf(const QString &remotePath)
{
    return remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString missionBackupFolder(const QString &backupsRoot, const Device &device, const QString &uuid,
                            const QDateTime &when)
{
    const QString base = backupsRoot + QLatin1Char('/') + safeFolderName(device.id) +
                         QLatin1Char('/') + safeFolderName(uuid) + QLatin1Char('/') +
                         when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QLatin1Char('-') + QString::number(n);
    return folder;
}

QCoro::Task<MissionBackup> backupDeviceMission(MissionService &service, Device device,
                                               Mission mission, QString backupsRoot)
{
    MissionBackup backup;
    backup.folder =
        missionBackupFolder(backupsRoot, device, mission.uuid, QDateTime::currentDateTime());
    if (!QDir().mkpath(backup.folder))
        throw StateError(QStringLiteral("Cannot create backup folder ") + backup.folder);
    backup.kmzPath = backup.folder + QLatin1Char('/') + safeFolderName(fileNameOf(mission.kmzPath));
    co_await service.downloadMissionKmz(device, backup.kmzPath, mission);
    if (QFileInfo(backup.kmzPath).size() <= 0)
        throw StateError(QStringLiteral("Backup of ") + mission.kmzPath +
                         QStringLiteral(" came back empty; nothing was sent"));

    if (!mission.hasPreview || !mission.previewPath)
        co_return backup;
    try {
        const std::optional<QByteArray> bytes = co_await service.loadPreviewBytes(device, mission);
        if (!bytes || bytes->isEmpty()) {
            backup.previewError = QStringLiteral("preview not readable from device");
            co_return backup;
        }
        const QString path =
            backup.folder + QLatin1Char('/') + safeFolderName(fileNameOf(*mission.previewPath));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(*bytes) != bytes->size() || !file.flush()) {
            backup.previewError = QStringLiteral("cannot write ") + path;
            co_return backup;
        }
        backup.previewPath = path;
    } catch (const std::exception &error) {
        backup.previewError = errorText(error);
    }
    co_return backup;
}

} // namespace velto
