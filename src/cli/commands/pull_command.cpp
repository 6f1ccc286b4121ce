#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"

#include "missions/mission_download.h"

namespace velto::cli {

namespace {

QCoro::Task<int> runPull(CliContext &context, CommandArguments commandArguments)
{
    const bool withPreview = commandArguments.has(QStringLiteral("--preview"));
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 3)
        co_return usageError(context, pullCommand(), QStringLiteral("needs DEVICE, UUID and DIR"));
    const QString &folder = arguments.at(2);
    const Device device = co_await findDeviceById(context, arguments.at(0));
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    const Mission mission = co_await findDeviceMission(*service, device, arguments.at(1));

    const QString kmzTarget = co_await downloadMissionInto(*service, device, mission, folder);
    context.out << "Saved " << mission.kmzPath << " -> " << kmzTarget << '\n';
    context.out.flush();

    if (!withPreview)
        co_return 0;
    const QString previewTarget = co_await savePreviewInto(*service, device, mission, folder);
    context.out << "Saved " << *mission.previewPath << " -> " << previewTarget << '\n';
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand pullCommand()
{
    return {
        QStringLiteral("pull"),
        QStringLiteral("pull DEVICE UUID DIR [--preview]"),
        QStringLiteral("Save a device mission's KMZ file (and its preview) into a folder."),
        QStringLiteral(
            "Writes DIR/UUID.kmz; an existing file is never replaced: the copy becomes "
            "\"UUID (1).kmz\", \"UUID (2).kmz\" and so on. With --preview also the preview "
            "picture as UUID_preview.png or .jpg (by its content), numbered the same way.\n"
            "DEVICE is the id printed by \"veltolink-cli devices\"."),
        &runPull,
        {QStringLiteral("--preview")},
    };
}

} // namespace velto::cli
