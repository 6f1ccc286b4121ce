#pragma once

// The blocking parts of a local folder scan: listing the KMZ files, and reading and inspecting
// one of them. Run on worker threads; touch no shared state.

#include "app/library/local_mission.h"
#include "core/command_result.h"

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::app {

// Files larger than this are left out of the list (and logged) instead of being read whole.
inline constexpr qint64 kMaxLocalMissionBytes = kMaxMissionFileBytes;

// What one file of the folder gave.
struct LocalFileScan {
    // Absent when the file is left out of the list.
    std::optional<LocalMission> mission;
    // "<seconds>:<size>" of a listed mission.
    QString version;
    // Why the file was left out, when the user may act on it.
    std::optional<QString> skippedNote;
    // The file changed while it was read: scan again once it settles.
    bool unsettled = false;
};

// The ".kmz" files of a folder, to read one by one.
struct LocalFolderListing {
    bool folderExists = true;
    // Newest first (ties keep the folder's order).
    QFileInfoList files;
    // Set when the folder could not be listed; the rest is then empty.
    std::optional<QString> error;
};

struct LocalFolderScan {
    bool folderExists = true;
    // Newest first.
    QList<LocalMission> missions;
    // path -> "<seconds>:<size>" of every listed mission.
    QHash<QString, QString> versions;
    // One line per ".kmz" file that was left out for a reason the user may act on.
    QStringList skippedNotes;
    // A file changed while it was read: scan again once it settles.
    bool hasUnsettledFiles = false;
    // Set when the folder could not be listed; the rest is then empty.
    std::optional<QString> error;
};

// The regular files of `folder` (not recursively, links skipped) whose lower-cased name ends
// with ".kmz".
LocalFolderListing listLocalMissionFolder(const QString &folder);

// Reads and inspects one listed file and keeps it when it is a waypoint mission. A file that
// cannot be read, is larger than `maxFileBytes`, changes while it is read or is not a
// waypoint mission is left out. Raises WorkInterrupted when its work was asked to stop.
LocalFileScan scanLocalMissionFile(const QFileInfo &file,
                                   qint64 maxFileBytes = kMaxLocalMissionBytes);

// The listing and every file's scan in one go (the tools' and the tests' form).
LocalFolderScan scanLocalMissionFolder(const QString &folder,
                                       qint64 maxFileBytes = kMaxLocalMissionBytes);

// Name -> "<seconds>:<size>" of the folder's ".kmz" files, to tell when a copy into the folder
// has settled.
QHash<QString, QString> snapshotKmzFiles(const QString &folder);

// Whether the name, lower-cased, ends with ".kmz".
bool hasKmzSuffix(const QString &fileName);

// The whole file, or nothing when it cannot be opened or read to its end.
std::optional<QByteArray> readWholeFile(const QString &path);

// Whether a mission that counts 0 waypoints writes its coordinates as "lon, lat" (blank after
// the comma) in its waylines entry.
bool hasBlankSeparatedCoordinates(const QByteArray &kmzBytes);

} // namespace velto::app
