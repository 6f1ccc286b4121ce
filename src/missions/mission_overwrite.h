#pragma once

#include "core/device.h"
#include "missions/mission.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {

// Renders the preview PNG of a local mission file from its bytes; absent when it cannot be
// drawn. `traceLabel` names the mission in trace output.
using MissionPreviewRenderer =
    std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray kmzBytes, QString traceLabel)>;

// The app's preview of a local mission: the route drawn by KmzWaypointParser in a worker,
// over the packaged background ("branding/veltoLinkSfondoPreview.jpg" in the asset folder)
// when it is there, else over the generated one. Absent when the file has no route.
QCoro::Task<std::optional<QByteArray>> renderMissionPreviewPng(QByteArray kmzBytes,
                                                               QString traceLabel);

// The picture DJI Fly expects at a preview path of the given extension: the PNG itself,
// or for "jpg"/"jpeg" (and a blank extension) the PNG re-encoded as JPEG quality 92.
// Absent for empty or undecodable input.
std::optional<QByteArray> devicePreviewBytesFromPng(const QByteArray &png,
                                                    const QString &extension);

// The preview's file extension an overwrite writes: always "jpg" on ADB (DJI Fly's
// Android layout); otherwise the target preview's own extension lower-cased ("png" when
// the path has none), "jpg" when the target has no preview path.
QString overwritePreviewExtension(const Device &device, const Mission &target);

} // namespace velto
