#include "missions/mission_service.h"

#include "core/kmz/kmz_waypoint_parser.h"

namespace velto {

MissionServiceHooks MissionServiceHooks::forTransport(DeviceTransport &transport)
{
    Q_UNUSED(transport);
    MissionServiceHooks hooks;
    hooks.countWaypoints = &KmzWaypointParser::countWaypoints;
    return hooks;
}

} // namespace velto
