#pragma once

// The blocking part of a local folder scan: listing, reading and inspecting the KMZ files.
// Runs on a worker thread; touches no shared state.

#include "app/library/local_mission.h"
#include "core/command_result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::app {

// Files larger than this are left out of the list (and logged) instead of being read whole.
inline constexpr qint64 kMaxLocalMissionBytes = kMaxMissionFileBytes;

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

// Lists the regular files of `folder` (not recursively, links skipped) whose lower-cased
// name ends with ".kmz", reads and inspects each, and keeps the waypoint missions. A file
// that cannot be read, is larger than `maxFileBytes`, changes while it is read or is not a
// waypoint mission is left out.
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
