#pragma once

// Finding a connected device by its id across every transport, and the mission service
// that reaches it: what the command line and the window both start a device action with.

#include "core/device.h"
#include "missions/mission_service.h"
#include "transports/transport_registry.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velto {

struct DeviceLookup {
    // Absent when no transport lists a device with that id.
    std::optional<Device> device;
    // "<kind name>: <error>" for every kind that could not be asked (missing tool, ...).
    QStringList failures;
};

// Over the transports of a registry, which must outlive the directory and its tasks.
class DeviceDirectory {
public:
    explicit DeviceDirectory(TransportRegistry &registry)
        : m_registry(registry)
    {
    }

    // Asks each kind in the registry's order and stops at the first device with this id.
    // A kind that fails to list is noted and the others are still asked.
    QCoro::Task<DeviceLookup> findDevice(QString id);

    // A service over the device's transport, remembering waypoint roots in `roots` (which
    // must outlive it); raises a StateError when no transport serves the device's kind.
    std::unique_ptr<MissionService>
    missionServiceFor(const Device &device, WaypointRootMemory &roots, MissionLogSink log) const;

private:
    TransportRegistry &m_registry;
};

// The listed mission with this UUID (letters of either case). Lists without reading the
// mission files, which would be slow just to find one. The service must outlive the task.
QCoro::Task<std::optional<Mission>> findListedMission(MissionService &service, Device device,
                                                      QString uuid);

} // namespace velto
