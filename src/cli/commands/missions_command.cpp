#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"

#include "core/errors.h"

namespace velto::cli {

namespace {

QString formatModified(const QDateTime &time)
{
    if (isUnknownMissionTime(time))
        return QStringLiteral("unknown");
    // With the offset, so the column means the same on any machine it is read on.
    QDateTime local = time.toLocalTime();
    local.setOffsetFromUtc(local.offsetFromUtc());
    return local.toString(Qt::ISODate);
}

QCoro::Task<int> runMissions(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 1)
        co_return usageError(context, missionsCommand(), QStringLiteral("needs DEVICE"));
    const Device device = co_await findDeviceById(context, arguments.first());
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    QList<Mission> missions = co_await service->loadMissionsForDevice(device);

    // MTP and iOS listings come without counts (one call for all missions); count them
    // here so every kind prints the same columns.
    for (Mission &mission : missions) {
        if (mission.waypointCount)
            continue;
        try {
            mission.waypointCount = co_await service->loadWaypointCountForMission(device, mission);
        } catch (const std::exception &error) {
            context.err << "veltolink-cli missions: waypoint count of " << mission.uuid
                        << " failed: " << errorText(error).replace(QLatin1Char('\n'), ' ') << '\n';
            context.err.flush();
        }
    }
    for (const Mission &mission : missions) {
        context.out << mission.uuid << '\t' << formatModified(mission.modifiedAt) << '\t'
                    << (mission.waypointCount ? QString::number(*mission.waypointCount)
                                              : QStringLiteral("-"))
                    << '\t' << (mission.hasPreview ? "yes" : "no") << '\t'
                    << tsvField(mission.kmzPath) << '\n';
    }
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand missionsCommand()
{
    return {
        QStringLiteral("missions"),
        QStringLiteral("missions DEVICE"),
        QStringLiteral("List the DJI Fly missions on a device, newest first."),
        QStringLiteral(
            "DEVICE is the id printed by \"veltolink-cli devices\".\n"
            "One line per mission, tab-separated: uuid, modified time (local, ISO 8601 with its "
            "UTC offset, or \"unknown\"), waypoint count (\"-\" when the file cannot be read), "
            "preview "
            "(yes/no), path of the mission file on the device."),
        &runMissions,
    };
}

} // namespace velto::cli
