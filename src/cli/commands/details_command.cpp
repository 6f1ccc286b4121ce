#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_waypoint_parser.h"

#include <charconv>

namespace velto::cli {

namespace {

// The shortest text that reads back as the same double.
QByteArray jsonNumber(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "null";
    return QByteArray(buffer, static_cast<qsizetype>(end - buffer));
}

QByteArray jsonNumber(const std::optional<double> &value)
{
    return value ? jsonNumber(*value) : QByteArray("null");
}

QByteArray jsonString(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

QByteArray detailsJson(const MissionDetailsData &data)
{
    QByteArray json = "{\"waypoints\":[";
    for (qsizetype i = 0; i < data.waypoints.size(); ++i) {
        const MissionWaypointPoint &point = data.waypoints[i];
        json += (i ? ",{\"index\":" : "{\"index\":") + QByteArray::number(point.index) +
                ",\"latitude\":" + jsonNumber(point.latitude) +
                ",\"longitude\":" + jsonNumber(point.longitude) +
                ",\"altitude\":" + jsonNumber(point.altitude) + '}';
    }
    json += "],\"pois\":[";
    for (qsizetype i = 0; i < data.pois.size(); ++i) {
        const MissionPoiPoint &poi = data.pois[i];
        json += (i ? ",{\"label\":" : "{\"label\":") + jsonString(poi.label) +
                ",\"latitude\":" + jsonNumber(poi.latitude) +
                ",\"longitude\":" + jsonNumber(poi.longitude) +
                ",\"altitude\":" + jsonNumber(poi.altitude) + '}';
    }
    return json + "]}";
}

QCoro::Task<int> runDetails(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 1)
        co_return usageError(context, detailsCommand(), QStringLiteral("needs exactly one FILE"));
    const QByteArray bytes = readInputFile(arguments.first());
    const std::optional<MissionDetailsData> data = KmzMissionDetailsParser::parse(bytes);
    if (!data || data->waypoints.isEmpty()) {
        if (KmzWaypointParser::inspect(bytes).tooManyWaypoints)
            context.err << "More than " << kMaxMissionWaypoints
                        << " waypoints, more than any real mission: not read\n";
        context.err << "Unable to parse mission details from KMZ\n";
        context.err.flush();
        co_return 1;
    }
    context.out << QString::fromUtf8(detailsJson(*data)) << '\n';
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand detailsCommand()
{
    return {
        QStringLiteral("details"),
        QStringLiteral("details FILE"),
        QStringLiteral("Print a mission's waypoints and points of interest as JSON."),
        QStringLiteral(
            "One JSON object: {\"waypoints\":[{\"index\",\"latitude\",\"longitude\",\"altitude\"}"
            ",...],\"pois\":[{\"label\",\"latitude\",\"longitude\",\"altitude\"},...]}, waypoints "
            "sorted by index, numbers with full precision, a missing altitude as null.\n"
            "\"Unable to parse mission details from KMZ\" on standard error and exit status 1 "
            "when the file has no readable waypoints."),
        &runDetails,
    };
}

} // namespace velto::cli
