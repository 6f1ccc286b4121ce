#include "missions/mission_service.h"

#include "core/kmz/kmz_waypoint_parser.h"
#include "transports/ios/ios_afc_transport.h"
#include "transports/mtp/mtp_transport.h"

namespace velto {

MissionServiceHooks MissionServiceHooks::forTransport(DeviceTransport &transport)
{
    MissionServiceHooks hooks;
    hooks.countWaypoints = &KmzWaypointParser::countWaypoints;
    // The scans are extras of the concrete transports; the bindings only forward, so the
    // transport (owned by the registry for the whole run) is all they hold.
    if (auto *ios = dynamic_cast<IosAfcTransport *>(&transport)) {
        hooks.scanDjiFlyMissions = [ios](Device device) {
            return ios->scanDjiFlyMissions(std::move(device));
        };
    }
    if (auto *mtp = dynamic_cast<MtpTransport *>(&transport)) {
        hooks.scanWindowsDjiMissions = [mtp](Device device, QStringList roots) {
            return mtp->scanWindowsDjiMissions(std::move(device), std::move(roots));
        };
    }
    return hooks;
}

} // namespace velto
