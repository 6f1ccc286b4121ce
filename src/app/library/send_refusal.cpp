#include "app/library/send_refusal.h"

#include "app/library/local_mission_scan.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "l10n/app_localizations.h"

#include <QFileInfo>

namespace velto::app {

std::optional<QString> sendRefusalReason(const LocalMission &mission)
{
    if (mission.coordinatesUnreadable)
        return l10n::tr(QStringLiteral("sendRefusedCoordinates"));
    if (!mission.waypointCount || *mission.waypointCount <= 0)
        return l10n::tr(QStringLiteral("sendRefusedNoWaypoints"));
    return std::nullopt;
}

LocalMission readLocalMissionFile(const QString &path)
{
    const QFileInfo info(path);
    LocalMission mission{info.fileName(), path, info.lastModified(), std::nullopt};
    const std::optional<QByteArray> bytes =
        info.size() <= kMaxLocalMissionBytes ? readWholeFile(path) : std::nullopt;
    if (!bytes)
        return mission;
    const KmzInspection inspection = KmzWaypointParser::inspect(*bytes);
    if (!inspection.hasWaylinesWpml || inspection.tooManyWaypoints)
        return mission;
    mission.waypointCount = inspection.waypointCount;
    mission.coordinatesUnreadable =
        inspection.waypointCount == 0 && hasBlankSeparatedCoordinates(*bytes);
    return mission;
}

} // namespace velto::app
