#pragma once

#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_service.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto {

struct MissionBackup {
    QString folder;
    QString kmzPath;
    // Exactly what the device held; the backup file has the same bytes.
    QByteArray kmzBytes;
    // False when the device's file is no readable waypoint mission (kept anyway when the
    // caller forced it).
    bool readableMission = true;
    // Absent when the mission has no preview; previewError says why a believed preview
    // could not be saved.
    std::optional<QString> previewPath;
    QString previewError;
};

// "<application support folder>/backups": where overwrites keep the device's previous
// missions, for the command line and the window alike.
QString defaultMissionBackupsRoot();

// "<backupsRoot>/<device id made file-name safe>/<uuid made file-name safe>".
QString missionBackupsFolder(const QString &backupsRoot, const Device &device, const QString &uuid);

// A new folder "<missionBackupsFolder>/<yyyyMMdd-HHmmss-zzz>" (local time with
// milliseconds), created here; "-2", "-3" ... are added while a folder of that name exists,
// so an existing backup is never written into. Raises StateError when none can be created.
QString createMissionBackupFolder(const QString &backupsRoot, const Device &device,
                                  const QString &uuid, const QDateTime &when);

// The backup folders of one mission, newest first (their names sort by time).
QStringList listMissionBackups(const QString &backupsRoot, const Device &device,
                               const QString &uuid);

// Removes the backup folders older than `maxAgeDays` (by the time in their names) below
// `backupsRoot`, except the newest of each mission, which stays however old it is. Folders
// whose names carry no time are left alone. Blocking file work: run it off the event loop.
// Gives the folders removed.
QStringList pruneMissionBackups(const QString &backupsRoot, const QDateTime &now,
                                int maxAgeDays = 90);

// The time in a backup folder's name ("yyyyMMdd-HHmmss-zzz", maybe with "-2" ...), local
// time; invalid when the name carries none.
QDateTime missionBackupTime(const QString &folder);

// Whether the bytes are a waypoint mission DJI Fly can read: a KMZ archive with a readable
// waylines entry holding at least one waypoint.
bool isReadableWaypointMission(const QByteArray &kmzBytes);

// Saves the device's current mission file (and its preview, best effort) before an
// overwrite, and verifies the copy: it is pulled into a new backup folder and must equal,
// byte for byte, what the device gives when the file is read again (so a pull that was
// cut short is caught), and it must not be empty. A device file that is no readable
// mission is refused unless `acceptUnreadable` (the user forced it). On any failure the
// new backup folder is removed and a StateError is raised: nothing may be overwritten
// without a whole copy.
QCoro::Task<MissionBackup> backupDeviceMission(MissionService &service, Device device,
                                               Mission mission, QString backupsRoot,
                                               bool acceptUnreadable = false);

// A backup read back for a restore. `path` is a backup folder, whose one mission file
// (".kmz") is taken, or a mission file itself, which is taken exactly. The preview picture
// (".jpg", ".jpeg" or ".png") is the one beside it with the same name, else the folder's
// only picture when the folder holds just this mission. Raises StateError when the folder
// holds no mission file or several, or a named file is no ".kmz".
MissionBackup readMissionBackup(const QString &path);

} // namespace velto
