#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/convert/route_notes.h"
#include "missions/route_import.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace velto::cli {

namespace {

// The option's number, or the problem to report.
std::optional<double> numberOption(const CommandArguments &arguments, const QString &option,
                                   double minimum, QString *problem)
{
    const std::optional<QString> text = arguments.value(option);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = text->toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum) {
        *problem = QStringLiteral("%1 needs a number of at least %2, not \"%3\"")
                       .arg(option, QString::number(minimum), *text);
        return std::nullopt;
    }
    return value;
}

QCoro::Task<int> runConvert(CliContext &context, CommandArguments arguments)
{
    if (arguments.positional.size() != 1)
        co_return usageError(context, convertCommand(), QStringLiteral("needs one INPUT"));
    const QString input = arguments.positional.at(0);
    convert::ConversionOptions options;
    QString problem;
    if (const auto height = numberOption(arguments, QStringLiteral("--height"), -200, &problem))
        options.defaultHeight = *height;
    if (const auto speed = numberOption(arguments, QStringLiteral("--speed"), 0.1, &problem))
        options.speed = *speed;
    if (const auto most = numberOption(arguments, QStringLiteral("--max-waypoints"), 2, &problem))
        options.maxWaypoints = static_cast<std::size_t>(std::min(*most, 100000.0));
    if (const auto tolerance = numberOption(arguments, QStringLiteral("--tolerance"), 0, &problem))
        options.toleranceMetres = *tolerance;
    if (const auto takeOff =
            numberOption(arguments, QStringLiteral("--take-off-altitude"), -500, &problem))
        options.takeOffAltitude = *takeOff;
    if (!problem.isEmpty())
        co_return usageError(context, convertCommand(), problem);

    const convert::ConversionOutcome outcome = co_await importRouteFile(input, options);
    if (!outcome.route) {
        context.err << "veltolink-cli convert: " << convert::routeNoteEnglish(*outcome.failure)
                    << '\n';
        context.err.flush();
        co_return 1;
    }
    std::optional<QString> output = arguments.value(QStringLiteral("-o"));
    if (!output) {
        const QFileInfo source(input);
        output = importedMissionPath(source.absolutePath(), input);
        if (!output)
            throw StateError(
                QStringLiteral("no free name for %1.kmz beside it").arg(source.completeBaseName()));
    }
    writeOutputFile(*output, outcome.route->kmz);
    context.out << outcome.route->waypoints.size() << " waypoints written to " << *output << '\n';
    for (const convert::RouteNote &note : outcome.route->notes)
        context.out << "warning: " << convert::routeNoteEnglish(note) << '\n';
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand convertCommand()
{
    return {
        QStringLiteral("convert"),
        QStringLiteral("convert INPUT [-o OUT.kmz] [--height M] [--speed MPS] "
                       "[--max-waypoints N] [--tolerance M] [--take-off-altitude M]"),
        QStringLiteral("Turn a KML, KMZ, GPX or Litchi CSV route into a DJI waypoint mission."),
        QStringLiteral(
            "INPUT's extension (.kml, .kmz, .gpx, .csv) chooses the reader. Without -o the "
            "mission is written beside INPUT as NAME.kmz (or NAME (n).kmz when taken). "
            "--height: metres above the take-off point for points without a height (60). "
            "--speed: m/s for points without a speed (5). --max-waypoints: the most waypoints "
            "kept (99). --tolerance: metres thinning may move a path (1). "
            "--take-off-altitude: metres above sea level of the take-off point; without it "
            "heights above sea level are taken relative to the first point. Prints the "
            "waypoint count and every change made on the way; exit status 1 when INPUT "
            "cannot be read as a route."),
        &runConvert,
        {},
        {QStringLiteral("-o"), QStringLiteral("--height"), QStringLiteral("--speed"),
         QStringLiteral("--max-waypoints"), QStringLiteral("--tolerance"),
         QStringLiteral("--take-off-altitude")},
    };
}

} // namespace velto::cli
