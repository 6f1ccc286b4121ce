#pragma once

#include "core/device.h"
#include "missions/waypoint_root_memory.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace velto {
class MissionService;
class TransportRegistry;
} // namespace velto

namespace velto::app {

// The mission service of each connection kind, made on first use over the registry's
// transport; all of them share one memory of where each device keeps its missions, and log
// through `log`. Shared by the device missions and the transfers. The registry must outlive
// this. GUI thread only.
class MissionServices {
public:
    MissionServices(TransportRegistry &registry, std::function<void(const QString &)> log);
    ~MissionServices();
    MissionServices(const MissionServices &) = delete;
    MissionServices &operator=(const MissionServices &) = delete;

    // Null when the registry has no transport for `kind`.
    MissionService *serviceFor(ConnectionType kind);

private:
    TransportRegistry &m_registry;
    std::function<void(const QString &)> m_log;
    WaypointRootMemory m_waypointRoots;
    std::map<ConnectionType, std::unique_ptr<MissionService>> m_services;
};

} // namespace velto::app
