#include "app/library/local_mission_scan.h"

#include "app/mission_lists/preview_cache_keys.h"

#include "core/kmz/kmz_text.h"
#include "core/kmz/kmz_waypoint_parser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace velto::app {

namespace {

struct FileState {
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const FileState &) const = default;
};

FileState stateOf(const QString &path)
{
    QFileInfo info(path);
    info.setCaching(false);
    if (!info.exists())
        return {};
    return {info.lastModified(), info.size()};
}

QString skipped(const char *reason, const QFileInfo &entry)
{
    return QStringLiteral("Local mission skipped (%1): %2")
        .arg(QLatin1String(reason), entry.fileName());
}

} // namespace

LocalFileScan scanLocalMissionFile(const QFileInfo &entry, qint64 maxFileBytes)
{
    LocalFileScan scan;
    const QString path = entry.filePath();
    const FileState before = stateOf(path);
    if (before.size < 0)
        return scan; // removed since it was listed
    if (before.size > maxFileBytes) {
        scan.skippedNote = QStringLiteral("Local mission skipped (larger than %1 MiB): %2")
                               .arg(maxFileBytes / (qint64{1024} * 1024))
                               .arg(entry.fileName());
        return scan;
    }
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        scan.skippedNote = skipped("unreadable", entry);
        return scan;
    }
    if (stateOf(path) != before || bytes->size() != before.size) {
        // Still being written: the folder watcher rescans once it settles.
        scan.unsettled = true;
        scan.skippedNote = skipped("changed while read", entry);
        return scan;
    }
    const KmzInspection inspection = KmzWaypointParser::inspect(*bytes);
    if (inspection.tooManyWaypoints) {
        // Never listed, so no preview of it is ever rendered.
        scan.skippedNote = QStringLiteral("Local mission skipped (more than %1 waypoints): %2")
                               .arg(kMaxMissionWaypoints)
                               .arg(entry.fileName());
        return scan;
    }
    if (!inspection.hasWaylinesWpml) {
        scan.skippedNote = skipped("not a waypoint mission", entry);
        return scan;
    }
    LocalMission mission;
    mission.name = entry.fileName().isEmpty() ? path : entry.fileName();
    mission.path = path;
    mission.modified = before.modified;
    mission.waypointCount = inspection.waypointCount;
    mission.coordinatesUnreadable =
        inspection.waypointCount == 0 && hasBlankSeparatedCoordinates(*bytes);
    scan.version = localMissionVersion(before.modified, before.size);
    scan.mission = std::move(mission);
    return scan;
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool hasKmzSuffix(const QString &fileName)
{
    return fileName.toLower().endsWith(QStringLiteral(".kmz"));
}

bool hasBlankSeparatedCoordinates(const QByteArray &kmzBytes)
{
    const auto archive = detail::KmzArchive::open(kmzBytes);
    if (!archive)
        return false;
    const auto entry = detail::findWaylinesWpmlFile(*archive);
    if (!entry)
        return false;
    const std::optional<QByteArray> text = detail::readArchiveFileAsString(*archive, *entry);
    if (!text)
        return false;
    static const QRegularExpression blankAfterComma(
        QStringLiteral("<coordinates>\\s*[-+]?[0-9.]+\\s*,\\s+[-+]?[0-9.]"));
    return blankAfterComma.match(QString::fromLatin1(*text)).hasMatch();
}

QHash<QString, QString> snapshotKmzFiles(const QString &folder)
{
    QHash<QString, QString> snapshot;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (hasKmzSuffix(entry.fileName()))
            snapshot.insert(entry.fileName(),
                            localMissionVersion(entry.lastModified(), entry.size()));
    }
    return snapshot;
}

LocalFolderListing listLocalMissionFolder(const QString &folder)
{
    LocalFolderListing listing;
    const QDir dir(folder);
    if (!dir.exists()) {
        listing.folderExists = false;
        return listing;
    }
    if (!QFileInfo(folder).isReadable()) {
        listing.error = QStringLiteral("cannot list %1").arg(QDir::toNativeSeparators(folder));
        return listing;
    }
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && entry.isFile() && hasKmzSuffix(entry.fileName()))
            listing.files.append(entry);
    }
    std::stable_sort(
        listing.files.begin(), listing.files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    return listing;
}

LocalFolderScan scanLocalMissionFolder(const QString &folder, qint64 maxFileBytes)
{
    LocalFolderScan scan;
    const LocalFolderListing listing = listLocalMissionFolder(folder);
    scan.folderExists = listing.folderExists;
    scan.error = listing.error;
    for (const QFileInfo &entry : listing.files) {
        LocalFileScan file = scanLocalMissionFile(entry, maxFileBytes);
        if (file.skippedNote)
            scan.skippedNotes.append(*file.skippedNote);
        scan.hasUnsettledFiles = scan.hasUnsettledFiles || file.unsettled;
        if (file.mission) {
            scan.versions.insert(file.mission->path, file.version);
            scan.missions.append(std::move(*file.mission));
        }
    }
    // Each file's own date, read again while it was read, decides.
    std::stable_sort(
        scan.missions.begin(), scan.missions.end(),
        [](const LocalMission &a, const LocalMission &b) { return a.modified > b.modified; });
    return scan;
}

} // namespace velto::app
