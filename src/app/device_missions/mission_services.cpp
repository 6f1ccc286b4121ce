#include "app/device_missions/mission_services.h"

#include "missions/mission_service.h"
#include "transports/transport_registry.h"

#include <utility>

namespace velto::app {

MissionServices::MissionServices(TransportRegistry &registry,
                                 std::function<void(const QString &)> log)
    : m_registry(registry)
    , m_log(std::move(log))
{
}

MissionServices::~MissionServices() = default;

MissionService *MissionServices::serviceFor(ConnectionType kind)
{
    const auto found = m_services.find(kind);
    if (found != m_services.end())
        return found->second.get();
    DeviceTransport *transport = m_registry.transportFor(kind);
    if (!transport)
        return nullptr;
    auto service = std::make_unique<MissionService>(*transport, m_waypointRoots, m_log);
    MissionService *result = service.get();
    m_services.emplace(kind, std::move(service));
    return result;
}

} // namespace velto::app
