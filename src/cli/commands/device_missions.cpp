#include "cli/commands/device_missions.h"

#include "core/errors.h"
#include "platform/startup_diagnostics.h"

namespace velto::cli {

QCoro::Task<Device> findDeviceById(CliContext &context, QString id)
{
    TransportRegistry &registry = context.registry();
    QStringList failures;
    for (ConnectionType kind : registry.kinds()) {
        DeviceTransport *transport = registry.transportFor(kind);
        QList<Device> devices;
        try {
            devices = co_await transport->getConnectedDevices();
        } catch (const std::exception &error) {
            failures << connectionTypeName(kind) + QStringLiteral(": ") + errorText(error);
            continue;
        }
        for (const Device &device : devices) {
            if (device.id == id)
                co_return device;
        }
    }
    QString message = QStringLiteral("no device \"") + id +
                      QStringLiteral("\" is connected (see veltolink-cli devices)");
    if (!failures.isEmpty())
        message += QStringLiteral("; could not ask ") + failures.join(QStringLiteral("; "));
    throw StateError(message);
}

std::unique_ptr<MissionService> missionServiceFor(CliContext &context, const Device &device)
{
    DeviceTransport *transport = context.registry().transportFor(device.connectionType);
    if (!transport)
        throw StateError(QStringLiteral("Mission service not configured for ") +
                         connectionTypeLabel(device.connectionType) + QStringLiteral("."));
    return std::make_unique<MissionService>(
        *transport, context.waypointRoots,
        [](const QString &line) { diagLog(QStringLiteral("[CLI] ") + line); });
}

QCoro::Task<Mission> findDeviceMission(MissionService &service, Device device, QString uuid)
{
    // Only the listing: reading every mission file in full to find one would be slow.
    const QList<Mission> missions = co_await service.loadMissionsForDevice(device, false);
    for (const Mission &mission : missions) {
        if (mission.uuid.compare(uuid, Qt::CaseInsensitive) == 0)
            co_return mission;
    }
    throw StateError(QStringLiteral("no mission ") + uuid + QStringLiteral(" on device ") +
                     device.id + QStringLiteral(" (see veltolink-cli missions ") + device.id +
                     QStringLiteral(")"));
}

} // namespace velto::cli
