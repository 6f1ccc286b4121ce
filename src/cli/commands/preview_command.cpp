#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/kmz/kmz_waypoint_parser.h"
#include "core/work_interruption.h"

#include <qcoro/qcorofuture.h>

namespace velto::cli {

namespace {

QCoro::Task<int> runPreview(CliContext &context, CommandArguments commandArguments)
{
    const std::optional<QString> backgroundPath =
        commandArguments.value(QStringLiteral("--background"));
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 2)
        co_return usageError(context, previewCommand(), QStringLiteral("needs FILE and OUT.png"));
    const QByteArray kmz = readInputFile(arguments.at(0));
    std::optional<QByteArray> background;
    if (backgroundPath)
        background = readInputFile(*backgroundPath);
    const std::optional<QByteArray> png =
        co_await KmzWaypointParser::generatePreviewPngInBackground(kmz, background);
    if (!png) {
        // The render gives no picture when an interrupt stopped it.
        throwIfWorkInterrupted();
        if (KmzWaypointParser::inspect(kmz).tooManyWaypoints)
            context.err << "veltolink-cli preview: more than " << kMaxMissionWaypoints
                        << " waypoints in " << arguments.at(0)
                        << ", more than any real mission: not drawn\n";
        else
            context.err << "veltolink-cli preview: no waypoints to draw in " << arguments.at(0)
                        << '\n';
        context.err.flush();
        co_return 1;
    }
    writeOutputFile(arguments.at(1), *png);
    co_return 0;
}

} // namespace

CliCommand previewCommand()
{
    return {
        QStringLiteral("preview"),
        QStringLiteral("preview FILE OUT.png [--background IMAGE]"),
        QStringLiteral("Draw a mission's route into a 1200 x 900 PNG."),
        QStringLiteral("Without --background the generated off-white background is used; an "
                       "IMAGE that cannot be decoded falls back to it too. Exit status 1 when the "
                       "mission has no waypoints to draw."),
        &runPreview,
        {},
        {QStringLiteral("--background")},
    };
}

} // namespace velto::cli
