#pragma once

#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_service.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto {

struct MissionBackup {
    QString folder;
    QString kmzPath;
    // Absent when the mission has no preview; previewError says why a believed preview
    // could not be saved.
    std::optional<QString> previewPath;
    QString previewError;
};

// "<backupsRoot>/<device id made file-name safe>/<uuid>/<yyyyMMdd-HHmmss>", with "-2",
// "-3" ... added when that folder already exists. Does not create it.
QString missionBackupFolder(const QString &backupsRoot, const Device &device, const QString &uuid,
                            const QDateTime &when);

// Saves the device's current mission file (and its preview, best effort) before an
// overwrite. Raises when the mission file could not be saved, so nothing is overwritten
// without a copy.
QCoro::Task<MissionBackup> backupDeviceMission(MissionService &service, Device device,
                                               Mission mission, QString backupsRoot);

} // namespace velto
