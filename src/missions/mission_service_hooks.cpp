#include "missions/mission_service.h"

#include "core/kmz/kmz_waypoint_parser.h"

namespace velto {

MissionServiceHooks MissionServiceHooks::forTransport(DeviceTransport &transport)
{
    MissionServiceHooks hooks;
    hooks.countWaypoints = &KmzWaypointParser::countWaypoints;
    if (!transport.canScanMissions())
        return hooks;
    // The service asks the scan its device kind calls for; a transport serves one kind, so
    // both bindings reach the same scan. They only forward, so the transport (owned by the
    // registry for the whole run) is all they hold.
    DeviceTransport *scanner = &transport;
    hooks.scanDjiFlyMissions = [scanner](Device device) {
        return scanner->scanMissions(std::move(device), QStringList{});
    };
    hooks.scanWindowsDjiMissions = [scanner](Device device, QStringList roots) {
        return scanner->scanMissions(std::move(device), std::move(roots));
    };
    hooks.scanWindowsDjiMissionsWithFiles = [scanner](Device device, QStringList roots,
                                                      ScanRecordsSink onRecords,
                                                      MissionFileSink sink) {
        return scanner->scanMissionsWithFiles(std::move(device), std::move(roots),
                                              std::move(onRecords), std::move(sink));
    };
    return hooks;
}

} // namespace velto
