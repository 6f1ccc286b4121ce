#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/kmz/kmz_waypoint_parser.h"

namespace velto::cli {

namespace {

QCoro::Task<int> runInspect(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (arguments.isEmpty())
        co_return usageError(context, inspectCommand(), QStringLiteral("needs at least one FILE"));
    bool anyUnreadable = false;
    for (const QString &path : arguments) {
        QByteArray bytes;
        try {
            bytes = readInputFile(path);
        } catch (const StateError &error) {
            // Still one line for the file, so the output keeps one line per argument.
            anyUnreadable = true;
            context.err << "veltolink-cli inspect: " << error.text() << '\n';
            context.err.flush();
        }
        const KmzInspection inspection = KmzWaypointParser::inspect(bytes);
        if (inspection.tooManyWaypoints) {
            context.err << "veltolink-cli inspect: " << path << ": more than "
                        << kMaxMissionWaypoints
                        << " waypoints, more than any real mission: not counted\n";
            context.err.flush();
        }
        context.out << path << '\t' << (inspection.hasWaylinesWpml ? "yes" : "no") << '\t';
        if (inspection.waypointCount)
            context.out << *inspection.waypointCount;
        else
            context.out << '-';
        context.out << '\n';
        context.out.flush();
    }
    co_return anyUnreadable ? 1 : 0;
}

} // namespace

CliCommand inspectCommand()
{
    return {
        QStringLiteral("inspect"),
        QStringLiteral("inspect FILE..."),
        QStringLiteral("Tell whether files are waypoint missions and count their waypoints."),
        QStringLiteral(
            "One line per file, tab-separated: the path as given, \"yes\" or \"no\" (the file is "
            "a ZIP archive with a waylines.wpml entry), and the number of waypoints or \"-\" "
            "when it cannot be read.\nA file that cannot be opened is listed as \"no\" and "
            "reported on standard error; the exit status is then 1."),
        &runInspect,
    };
}

} // namespace velto::cli
