#pragma once

// Turns a route file of another planner (KML, a KMZ that is no DJI mission, GPX, Litchi CSV)
// into a DJI waypoint mission. Pure: bytes in, bytes and notes out; runs on any thread.

#include "core/convert/route_model.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velto::convert {

enum class RouteFormat { Kml, Kmz, Gpx, LitchiCsv };

// The format a file name promises (".kml", ".kmz", ".gpx", ".csv", any letter case).
std::optional<RouteFormat> routeFormatOfFile(const QString &fileName);

struct ConversionOptions {
    double defaultHeight = 60; // metres above the take-off point, for points without one
    double speed = 5;          // m/s, for points without one
    std::size_t maxWaypoints = 99;
    double toleranceMetres = 1; // how far thinning may move a path
    // Metres above sea level of the take-off point, for sources with heights above sea
    // level; absent: the first such point is taken as the take-off point.
    std::optional<double> takeOffAltitude;
    long long createdMs = 0; // written as the mission's creation time
};

// The limits written waypoints are brought within.
inline constexpr double kMinHeight = -200;
inline constexpr double kMaxHeight = 500;
inline constexpr double kMinSpeed = 1;
inline constexpr double kMaxSpeed = 15;
// Below this a waypoint is noted as possibly in the terrain.
inline constexpr double kLowHeight = 5;

struct ConvertedRoute {
    QByteArray kmz;
    // As written: heights above the take-off point rounded to centimetres, speeds and
    // headings where the source gave them.
    std::vector<RoutePoint> waypoints;
    std::size_t sourcePoints = 0;
    // What was dropped or changed, in the order it happened.
    std::vector<RouteNote> notes;
};

struct ConversionOutcome {
    std::optional<ConvertedRoute> route;
    std::optional<RouteNote> failure; // set when route is absent; names {file}
};

// `fileName` chooses the reader (see routeFormatOfFile) and is named in failures.
ConversionOutcome convertRoute(const QString &fileName, const QByteArray &bytes,
                               const ConversionOptions &options);

// The reader routeFormatOfFile chooses, on its own (for the fuzz targets and the tests).
std::optional<ImportedRoute> readRoute(RouteFormat format, const QByteArray &bytes);

} // namespace velto::convert
