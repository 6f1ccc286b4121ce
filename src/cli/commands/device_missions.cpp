#include "cli/commands/device_missions.h"

#include "core/errors.h"
#include "missions/device_directory.h"
#include "platform/startup_diagnostics.h"

namespace velto::cli {

QCoro::Task<Device> findDeviceById(CliContext &context, QString id)
{
    const DeviceLookup lookup = co_await DeviceDirectory(context.registry()).findDevice(id);
    if (lookup.device)
        co_return *lookup.device;
    QString message = QStringLiteral("no device \"") + id +
                      QStringLiteral("\" is connected (see veltolink-cli devices)");
    if (!lookup.failures.isEmpty())
        message += QStringLiteral("; could not ask ") + lookup.failures.join(QStringLiteral("; "));
    throw StateError(message);
}

std::unique_ptr<MissionService> missionServiceFor(CliContext &context, const Device &device)
{
    return DeviceDirectory(context.registry())
        .missionServiceFor(device, context.waypointRoots,
                           [](const QString &line) { diagLog(QStringLiteral("[CLI] ") + line); });
}

QCoro::Task<Mission> findDeviceMission(MissionService &service, Device device, QString uuid)
{
    const std::optional<Mission> mission = co_await findListedMission(service, device, uuid);
    if (mission)
        co_return *mission;
    throw StateError(QStringLiteral("no mission ") + uuid + QStringLiteral(" on device ") +
                     device.id + QStringLiteral(" (see veltolink-cli missions ") + device.id +
                     QStringLiteral(")"));
}

} // namespace velto::cli
