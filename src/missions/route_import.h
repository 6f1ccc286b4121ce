#pragma once

// Bringing a route of another planner (KML, KMZ, GPX, Litchi CSV) in as a DJI waypoint
// mission: the use case the command line and the window share.

#include "core/convert/route_conversion.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto {

// Reads the file and converts it off the event loop. A file that cannot be read gives the
// failure "routeErrorCannotOpen"; the creation time written is the time of the call.
QCoro::Task<convert::ConversionOutcome> importRouteFile(QString path,
                                                        convert::ConversionOptions options);

// Where the mission made from `sourcePath` goes in `folder`: the source's name with ".kmz",
// or the first free "name (n).kmz" beside it. Nothing when every name is taken.
std::optional<QString> importedMissionPath(const QString &folder, const QString &sourcePath);

// Writes the mission made from `sourcePath` into `folder` under importedMissionPath, off the
// event loop, and gives the path written; throws StateError naming the file when no name is
// free or it cannot be written.
QCoro::Task<QString> saveImportedMission(QString folder, QString sourcePath, QByteArray kmz);

} // namespace velto
