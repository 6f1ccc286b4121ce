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

// Reads and inspects one listed file; nothing when it is not listed.
std::optional<LocalMission> scanOne(const QFileInfo &entry, qint64 maxFileBytes,
                                    LocalFolderScan &scan)
{
    const QString path = entry.filePath();
    const FileState before = stateOf(path);
    if (before.size < 0)
        return std::nullopt; // removed since it was listed
    if (before.size > maxFileBytes) {
        scan.skippedNotes.append(QStringLiteral("Local mission skipped (larger than %1 MiB): %2")
                                     .arg(maxFileBytes / (qint64{1024} * 1024))
                                     .arg(entry.fileName()));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        scan.skippedNotes.append(
            QStringLiteral("Local mission skipped (unreadable): %1").arg(entry.fileName()));
        return std::nullopt;
    }
    if (stateOf(path) != before || bytes->size() != before.size) {
        // Still being written: the folder watcher rescans once it settles.
        scan.hasUnsettledFiles = true;
        scan.skippedNotes.append(
            QStringLiteral("Local mission skipped (changed while read): %1").arg(entry.fileName()));
        return std::nullopt;
    }
    const KmzInspection inspection = KmzWaypointParser::inspect(*bytes);
    if (inspection.tooManyWaypoints) {
        // Never listed, so no preview of it is ever rendered.
        scan.skippedNotes.append(
            QStringLiteral("Local mission skipped (more than %1 waypoints): %2")
                .arg(kMaxMissionWaypoints)
                .arg(entry.fileName()));
        return std::nullopt;
    }
    if (!inspection.hasWaylinesWpml) {
        scan.skippedNotes.append(
            QStringLiteral("Local mission skipped (not a waypoint mission): %1")
                .arg(entry.fileName()));
        return std::nullopt;
    }
    LocalMission mission;
    mission.name = entry.fileName().isEmpty() ? path : entry.fileName();
    mission.path = path;
    mission.modified = before.modified;
    mission.waypointCount = inspection.waypointCount;
    mission.coordinatesUnreadable =
        inspection.waypointCount == 0 && hasBlankSeparatedCoordinates(*bytes);
    scan.versions.insert(path, localMissionVersion(before.modified, before.size));
    return mission;
}

} // namespace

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

LocalFolderScan scanLocalMissionFolder(const QString &folder, qint64 maxFileBytes)
{
    LocalFolderScan scan;
    const QDir dir(folder);
    if (!dir.exists()) {
        scan.folderExists = false;
        return scan;
    }
    if (!QFileInfo(folder).isReadable()) {
        scan.error = QStringLiteral("cannot list %1").arg(QDir::toNativeSeparators(folder));
        return scan;
    }
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !hasKmzSuffix(entry.fileName()))
            continue;
        if (std::optional<LocalMission> mission = scanOne(entry, maxFileBytes, scan))
            scan.missions.append(std::move(*mission));
    }
    std::stable_sort(
        scan.missions.begin(), scan.missions.end(),
        [](const LocalMission &a, const LocalMission &b) { return a.modified > b.modified; });
    return scan;
}

} // namespace velto::app
