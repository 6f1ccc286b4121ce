#include "missions/mission_backup.h"

#include "core/errors.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velto {

QString defaultMissionBackupsRoot()
{
    return appSupportFolder() + QStringLiteral("/backups");
}

namespace {

// Device ids are serials, "\\?\usb#vid_..." WPD paths or UDIDs: keep them readable but
// never let them climb out of the backups folder or use characters Windows refuses.
QString safeFolderName(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    // Names Windows keeps for devices, also with an extension ("NUL.kmz"): a serial such
    // as "CON" would make the folder impossible there.
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QString name = text;
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    if (reserved.match(name).hasMatch())
        name.prepend(QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("device") : name;
}

QString fileNameOf(const QString &remotePath)
{
    return remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
}

QByteArray readWholeFile(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QByteArray bytes = file.readAll();
    *ok = file.error() == QFileDevice::NoError;
    return bytes;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

const QString kUnfinishedSuffix = QStringLiteral(".part");

// Backup folders of a mission that a killed run left unfinished: a pulled copy never
// checked and named, and no mission file.
void removeUnfinishedBackups(const QString &missionFolder)
{
    const QDir dir(missionFolder);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QDir backup(dir.filePath(name));
        if (!backup.entryList({QStringLiteral("*") + kUnfinishedSuffix}, QDir::Files).isEmpty() &&
            backup.entryList({QStringLiteral("*.kmz")}, QDir::Files).isEmpty())
            QDir(backup.path()).removeRecursively();
    }
}

// Removes the new backup folder unless the backup was completed.
struct PendingBackupFolder {
    QString folder;
    bool kept = false;
    ~PendingBackupFolder()
    {
        if (!kept && !folder.isEmpty())
            QDir(folder).removeRecursively();
    }
};

} // namespace

QString missionBackupsFolder(const QString &backupsRoot, const Device &device, const QString &uuid)
{
    return backupsRoot + QLatin1Char('/') + safeFolderName(device.id) + QLatin1Char('/') +
           safeFolderName(uuid);
}

QString createMissionBackupFolder(const QString &backupsRoot, const Device &device,
                                  const QString &uuid, const QDateTime &when)
{
    const QString parent = missionBackupsFolder(backupsRoot, device, uuid);
    if (!QDir().mkpath(parent))
        throw StateError(QStringLiteral("Cannot create backup folder ") + parent);
    const QString base = when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // mkdir fails on an existing folder, so two backups can never share one, even when
    // two processes make them at the same moment.
    QDir dir(parent);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (!dir.exists(name) && dir.mkdir(name))
            return dir.filePath(name);
    }
    throw StateError(QStringLiteral("Cannot create a new backup folder in ") + parent);
}

QStringList listMissionBackups(const QString &backupsRoot, const Device &device,
                               const QString &uuid)
{
    QDir dir(missionBackupsFolder(backupsRoot, device, uuid));
    QStringList folders;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        folders.prepend(dir.filePath(name));
    return folders;
}

QDateTime missionBackupTime(const QString &folder)
{
    const QString name = QFileInfo(folder).fileName().left(19);
    QDateTime time = QDateTime::fromString(name, QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return time;
}

QStringList pruneMissionBackups(const QString &backupsRoot, const QDateTime &now, int maxAgeDays)
{
    QStringList removed;
    const QDateTime limit = now.addDays(-maxAgeDays);
    const QDir root(backupsRoot);
    for (const QString &deviceName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir deviceDir(root.filePath(deviceName));
        for (const QString &uuidName : deviceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir missionDir(deviceDir.filePath(uuidName));
            QStringList names = missionDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            // The newest backup is the only way back to the mission as it was; it stays.
            names.removeIf([](const QString &n) { return !missionBackupTime(n).isValid(); });
            if (!names.isEmpty())
                names.removeLast();
            for (const QString &name : std::as_const(names)) {
                const QString folder = missionDir.filePath(name);
                if (missionBackupTime(name) < limit && QDir(folder).removeRecursively())
                    removed << folder;
            }
        }
    }
    return removed;
}

bool isReadableWaypointMission(const QByteArray &kmzBytes)
{
    const KmzInspection inspection = KmzWaypointParser::inspect(kmzBytes);
    return inspection.hasWaylinesWpml && inspection.waypointCount.value_or(0) > 0;
}

QCoro::Task<MissionBackup> backupDeviceMission(MissionService &service, Device device,
                                               Mission mission, QString backupsRoot,
                                               bool acceptUnreadable)
{
    MissionBackup backup;
    PendingBackupFolder pending;
    const QString failedHead = QStringLiteral("Backup of ") + mission.kmzPath +
                               QStringLiteral(" failed; nothing was sent: ");
    removeUnfinishedBackups(missionBackupsFolder(backupsRoot, device, mission.uuid));
    try {
        backup.folder = createMissionBackupFolder(backupsRoot, device, mission.uuid,
                                                  QDateTime::currentDateTime());
    } catch (const std::exception &error) {
        throw StateError(failedHead + errorText(error));
    }
    pending.folder = backup.folder;
    backup.kmzPath = backup.folder + QLatin1Char('/') + safeFolderName(fileNameOf(mission.kmzPath));
    // Pulled under a name no reader takes for a mission, and given the mission's name only
    // once checked: a run killed half-way never leaves a cut-short copy that looks whole.
    const QString partPath = backup.kmzPath + kUnfinishedSuffix;

    try {
        co_await service.downloadMissionKmz(device, partPath, mission);
    } catch (const std::exception &error) {
        throw StateError(failedHead + errorText(error));
    }
    bool readOk = false;
    backup.kmzBytes = readWholeFile(partPath, &readOk);
    if (!readOk || backup.kmzBytes.isEmpty())
        throw StateError(failedHead + QStringLiteral("the copy came back empty"));
    // A second, independent read: a pull that stopped early but reported success leaves a
    // shorter file than the device holds.
    const std::optional<QByteArray> deviceBytes =
        co_await service.loadMissionKmzBytes(device, mission);
    if (!deviceBytes || *deviceBytes != backup.kmzBytes) {
        throw StateError(
            failedHead + QStringLiteral("the copy (") + QString::number(backup.kmzBytes.size()) +
            QStringLiteral(" bytes) differs from the device's file (") +
            QString::number(deviceBytes ? deviceBytes->size() : 0) + QStringLiteral(" bytes)"));
    }
    backup.readableMission = isReadableWaypointMission(backup.kmzBytes);
    if (!backup.readableMission && !acceptUnreadable) {
        throw StateError(QStringLiteral("The device's mission file ") + mission.kmzPath +
                         QStringLiteral(" is not a readable waypoint mission, so a backup of it "
                                        "could not be checked; nothing was sent (force the "
                                        "overwrite to replace it anyway)"));
    }
    if (!QFile::rename(partPath, backup.kmzPath))
        throw StateError(failedHead + QStringLiteral("cannot name the copy ") + backup.kmzPath);

    if (mission.hasPreview && mission.previewPath) {
        try {
            const std::optional<QByteArray> bytes =
                co_await service.loadPreviewBytes(device, mission);
            const QString path =
                backup.folder + QLatin1Char('/') + safeFolderName(fileNameOf(*mission.previewPath));
            if (!bytes || bytes->isEmpty())
                backup.previewError = QStringLiteral("preview not readable from device");
            else if (!writeWholeFile(path, *bytes))
                backup.previewError = QStringLiteral("cannot write ") + path;
            else
                backup.previewPath = path;
        } catch (const std::exception &error) {
            backup.previewError = errorText(error);
        }
    }
    pending.kept = true;
    co_return backup;
}

MissionBackup readMissionBackup(const QString &path)
{
    MissionBackup backup;
    const QFileInfo named(path);
    const bool namedFile = named.isFile();
    backup.folder = namedFile ? named.absolutePath() : path;
    const QDir dir(backup.folder);
    const QStringList kmz = dir.entryList({QStringLiteral("*.kmz")}, QDir::Files, QDir::Name);
    if (namedFile) {
        // Exactly the file named: another mission of the same folder must never be sent
        // in its place.
        if (named.suffix().compare(QLatin1String("kmz"), Qt::CaseInsensitive) != 0)
            throw StateError(QStringLiteral("Not a mission file (.kmz): ") + path);
        backup.kmzPath = named.absoluteFilePath();
    } else if (kmz.isEmpty()) {
        throw StateError(QStringLiteral("No mission file (.kmz) in backup folder ") + path);
    } else if (kmz.size() > 1) {
        throw StateError(QStringLiteral("More than one mission file (.kmz) in ") + path +
                         QStringLiteral("; name the one to restore"));
    } else {
        backup.kmzPath = dir.filePath(kmz.first());
    }
    bool ok = false;
    backup.kmzBytes = readWholeFile(backup.kmzPath, &ok);
    if (!ok || backup.kmzBytes.isEmpty())
        throw StateError(QStringLiteral("Cannot read backup file ") + backup.kmzPath);
    backup.readableMission = isReadableWaypointMission(backup.kmzBytes);
    // The mission's own picture: the one of the same name, or the folder's only picture
    // when the folder holds this one mission (a backup folder).
    const QString base = QFileInfo(backup.kmzPath).completeBaseName();
    const QStringList pictures =
        dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")},
                      QDir::Files, QDir::Name);
    for (const QString &picture : pictures) {
        if (QFileInfo(picture).completeBaseName() == base) {
            backup.previewPath = dir.filePath(picture);
            return backup;
        }
    }
    if (kmz.size() == 1 && !pictures.isEmpty())
        backup.previewPath = dir.filePath(pictures.first());
    return backup;
}

} // namespace velto
