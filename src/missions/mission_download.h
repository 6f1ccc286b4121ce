#pragma once

// Saving a device mission (and its preview) into a folder on this PC without ever
// replacing a file there, and without leaving half a file behind.

#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_service.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace velto {

// "png" for bytes that start with the PNG signature, else "jpg": the extension a saved
// preview gets from its content.
QString previewFileExtension(const QByteArray &pictureBytes);

// The first free name for `fileName` in `folder` (firstFreeDownloadPath); raises a
// StateError when every numbered name is taken.
QString freeFileIn(const QString &folder, const QString &fileName);

// Downloads the mission file to "<folder>/<uuid>.kmz" or its first free numbered name,
// creating the folder; returns the path written. A failed download removes what it wrote
// (half a file would look like a saved mission). Raises when the folder cannot be made,
// the download fails, or the device gave no file. The service must outlive the task.
QCoro::Task<QString> downloadMissionInto(MissionService &service, Device device, Mission mission,
                                         QString folder);

// Writes the mission's preview to "<folder>/<uuid>_preview.png" or ".jpg" (by its content)
// or the first free numbered name, whole or not at all; returns the path. Raises when the
// mission has no preview or it cannot be read. The service must outlive the task.
QCoro::Task<QString> savePreviewInto(MissionService &service, Device device, Mission mission,
                                     QString folder);

} // namespace velto
