#include "core/convert/route_conversion.h"

#include "core/convert/route_notes.h"
#include "core/convert/route_readers.h"
#include "core/convert/route_thinning.h"
#include "core/convert/wpml_mission_writer.h"
#include "core/kmz/kmz_waypoint_parser.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace velto::convert {

namespace {

RouteNote failure(const char *key, const QString &fileName)
{
    return {QString::fromLatin1(key), {{QStringLiteral("file"), fileName}}};
}

// Heights above sea level become heights above the take-off point; points without one get
// the default height.
void resolveHeights(std::vector<RoutePoint> &points, const ConversionOptions &options,
                    std::vector<RouteNote> &notes)
{
    NoteCollector collector;
    std::optional<double> reference = options.takeOffAltitude;
    bool anySeaLevel = false;
    bool anyHeight = false;
    for (const RoutePoint &point : points) {
        if (point.reference == HeightReference::SeaLevel && !anySeaLevel) {
            anySeaLevel = true;
            if (!reference)
                reference = point.height;
        }
        anyHeight = anyHeight || point.reference != HeightReference::None;
    }
    if (anySeaLevel) {
        const bool given = options.takeOffAltitude.has_value();
        collector.add({given ? QStringLiteral("routeNoteHeightsFromTakeOff")
                             : QStringLiteral("routeNoteHeightsFromFirstPoint"),
                       {{QStringLiteral("altitude"), noteNumber(*reference)}}});
    }
    if (!anyHeight)
        collector.add({QStringLiteral("routeNoteNoHeights"),
                       {{QStringLiteral("height"), noteNumber(options.defaultHeight)}}});
    for (std::size_t i = 0; i < points.size(); ++i) {
        RoutePoint &point = points[i];
        switch (point.reference) {
        case HeightReference::SeaLevel:
            point.height = *point.height - *reference;
            break;
        case HeightReference::TakeOff:
            break;
        case HeightReference::None:
            if (anyHeight)
                collector.add(QStringLiteral("routeNoteMissingHeights"), static_cast<int>(i) + 1);
            point.height = options.defaultHeight;
            break;
        }
        point.reference = HeightReference::TakeOff;
    }
    std::vector<RouteNote> gathered;
    collector.appendTo(gathered);
    // The default height's value belongs in the list note as well.
    for (RouteNote &note : gathered) {
        if (note.key == QLatin1String("routeNoteMissingHeights"))
            note.params.prepend({QStringLiteral("height"), noteNumber(options.defaultHeight)});
    }
    notes.insert(notes.end(), gathered.begin(), gathered.end());
}

double roundToCentimetres(double value)
{
    return std::round(value * 100) / 100;
}

// Brings heights and speeds within what the aircraft takes, and rounds what is written.
void clampValues(std::vector<RoutePoint> &points, std::vector<RouteNote> &notes)
{
    NoteCollector heights;
    NoteCollector speeds;
    NoteCollector low;
    for (std::size_t i = 0; i < points.size(); ++i) {
        RoutePoint &point = points[i];
        const int number = static_cast<int>(i) + 1;
        const double height = roundToCentimetres(*point.height);
        point.height = std::clamp(height, kMinHeight, kMaxHeight);
        if (*point.height != height)
            heights.add(QStringLiteral("routeNoteHeightClamped"), number);
        else if (*point.height < kLowHeight)
            low.add(QStringLiteral("routeNoteLowHeights"), number);
        if (point.speed) {
            const double speed = *point.speed;
            point.speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
            if (*point.speed != speed)
                speeds.add(QStringLiteral("routeNoteSpeedClamped"), number);
        }
        if (point.poi)
            point.poi->height = roundToCentimetres(point.poi->height);
    }
    const auto append = [&](const NoteCollector &collector,
                            QList<std::pair<QString, QString>> add) {
        std::vector<RouteNote> gathered;
        collector.appendTo(gathered);
        for (RouteNote &note : gathered) {
            note.params = add + note.params;
            notes.push_back(note);
        }
    };
    append(heights, {{QStringLiteral("min"), noteNumber(kMinHeight)},
                     {QStringLiteral("max"), noteNumber(kMaxHeight)}});
    append(speeds, {{QStringLiteral("min"), noteNumber(kMinSpeed)},
                    {QStringLiteral("max"), noteNumber(kMaxSpeed)}});
    append(low, {{QStringLiteral("height"), noteNumber(kLowHeight)}});
}

} // namespace

std::optional<RouteFormat> routeFormatOfFile(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("kml"))
        return RouteFormat::Kml;
    if (suffix == QLatin1String("kmz"))
        return RouteFormat::Kmz;
    if (suffix == QLatin1String("gpx"))
        return RouteFormat::Gpx;
    if (suffix == QLatin1String("csv"))
        return RouteFormat::LitchiCsv;
    return std::nullopt;
}

std::optional<ImportedRoute> readRoute(RouteFormat format, const QByteArray &bytes)
{
    switch (format) {
    case RouteFormat::Kml:
        return readKmlRoute(bytes);
    case RouteFormat::Kmz:
        return readKmzRoute(bytes);
    case RouteFormat::Gpx:
        return readGpxRoute(bytes);
    case RouteFormat::LitchiCsv:
        return readLitchiCsvRoute(bytes);
    }
    return std::nullopt;
}

ConversionOutcome convertRoute(const QString &fileName, const QByteArray &bytes,
                               const ConversionOptions &options)
{
    const QString shownName = QFileInfo(fileName).fileName();
    const std::optional<RouteFormat> format = routeFormatOfFile(fileName);
    if (!format)
        return {std::nullopt, failure("routeErrorUnknownType", shownName)};
    std::optional<ImportedRoute> imported = readRoute(*format, bytes);
    if (!imported) {
        if (*format == RouteFormat::Kmz && KmzWaypointParser::inspect(bytes).hasWaylinesWpml)
            return {std::nullopt, failure("routeErrorAlreadyMission", shownName)};
        return {std::nullopt, failure("routeErrorUnreadable", shownName)};
    }
    if (imported->points.empty())
        return {std::nullopt, failure("routeErrorNoPoints", shownName)};

    ConvertedRoute converted;
    converted.sourcePoints = imported->points.size();
    converted.notes = imported->notes;
    resolveHeights(imported->points, options, converted.notes);

    const Thinning thinning =
        thinRoute(imported->points, options.toleranceMetres, options.maxWaypoints);
    std::size_t detailsDropped = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < imported->points.size(); ++i) {
        if (next < thinning.kept.size() && thinning.kept[next] == i) {
            converted.waypoints.push_back(std::move(imported->points[i]));
            ++next;
        } else if (!imported->points[i].isPlain()) {
            ++detailsDropped;
        }
    }
    if (converted.waypoints.size() < converted.sourcePoints) {
        converted.notes.push_back(
            {QStringLiteral("routeNoteThinned"),
             {{QStringLiteral("from"), QString::number(converted.sourcePoints)},
              {QStringLiteral("to"), QString::number(converted.waypoints.size())},
              {QStringLiteral("tolerance"), noteNumber(thinning.tolerance)}}});
    }
    if (thinning.toleranceRaised) {
        converted.notes.push_back({QStringLiteral("routeNoteToleranceRaised"),
                                   {{QStringLiteral("tolerance"), noteNumber(thinning.tolerance)},
                                    {QStringLiteral("max"), QString::number(std::max<std::size_t>(
                                                                options.maxWaypoints, 2))}}});
    }
    if (detailsDropped > 0) {
        converted.notes.push_back({QStringLiteral("routeNoteDetailsThinned"),
                                   {{QStringLiteral("count"), QString::number(detailsDropped)}}});
    }
    clampValues(converted.waypoints, converted.notes);

    MissionFileSettings settings;
    settings.speed = std::clamp(options.speed, kMinSpeed, kMaxSpeed);
    settings.createdMs = options.createdMs;
    converted.kmz = writeWpmlMission(converted.waypoints, settings);
    return {std::move(converted), std::nullopt};
}

} // namespace velto::convert
