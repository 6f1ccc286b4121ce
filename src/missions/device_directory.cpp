#include "missions/device_directory.h"

#include "core/errors.h"

namespace velto {

QCoro::Task<DeviceLookup> DeviceDirectory::findDevice(QString id)
{
    // Copied into the frame: the kinds are what this task walks after its suspensions.
    const QList<ConnectionType> kinds = m_registry.kinds();
    TransportRegistry *registry = &m_registry;
    DeviceLookup lookup;
    for (ConnectionType kind : kinds) {
        DeviceTransport *transport = registry->transportFor(kind);
        QList<Device> devices;
        try {
            devices = co_await transport->getConnectedDevices();
        } catch (const std::exception &error) {
            lookup.failures << connectionTypeName(kind) + QStringLiteral(": ") + errorText(error);
            continue;
        }
        for (const Device &device : devices) {
            if (device.id == id) {
                lookup.device = device;
                co_return lookup;
            }
        }
    }
    co_return lookup;
}

std::unique_ptr<MissionService> DeviceDirectory::missionServiceFor(const Device &device,
                                                                   WaypointRootMemory &roots,
                                                                   MissionLogSink log) const
{
    DeviceTransport *transport = m_registry.transportFor(device.connectionType);
    if (!transport)
        throw StateError(QStringLiteral("Mission service not configured for ") +
                         connectionTypeLabel(device.connectionType) + QStringLiteral("."));
    return std::make_unique<MissionService>(*transport, roots, std::move(log));
}

QCoro::Task<std::optional<Mission>> findListedMission(MissionService &service, Device device,
                                                      QString uuid)
{
    const QList<Mission> missions = co_await service.loadMissionsForDevice(device, false);
    for (const Mission &mission : missions) {
        if (mission.uuid.compare(uuid, Qt::CaseInsensitive) == 0)
            co_return mission;
    }
    co_return std::nullopt;
}

} // namespace velto
