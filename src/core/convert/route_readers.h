#pragma once

// Readers of routes drawn in other planners. Each gives "nothing" for bytes that are not
// its format at all, and otherwise the points it could read, in file order, with notes on
// what it skipped; nothing here throws for bad input (only WorkInterrupted, see
// core/work_interruption.h). Coordinates outside -90..90 / -180..180 are skipped.

#include "core/convert/route_model.h"

#include <QByteArray>

#include <optional>

namespace velto::convert {

// KML (UTF-8, a leading byte-order mark skipped): every LineString's and Point's
// coordinates in document order. altitudeMode (or gx:altitudeMode) "absolute" gives
// heights above sea level, "relativeToGround" / "relativeToSeaFloor" heights above the
// take-off point, anything else (the default "clampToGround" included) no height.
// Polygons, tracks and models are counted as ignored shapes.
std::optional<ImportedRoute> readKmlRoute(const QByteArray &kmlText);

// A KMZ that is not a DJI mission: its first ".kml" file entry read as readKmlRoute does.
// Nothing as well when the archive holds a "waylines.wpml" entry.
std::optional<ImportedRoute> readKmzRoute(const QByteArray &kmzBytes);

// GPX 1.0/1.1: the points of every rte and trk/trkseg in file order; the separate wpt points
// only when there is neither. `ele` gives heights above sea level.
std::optional<ImportedRoute> readGpxRoute(const QByteArray &gpxText);

// Litchi's CSV export: a header row naming at least "latitude" and "longitude", then one
// waypoint per row. The other documented columns are optional and used when present:
// altitude(m|ft), heading(deg), curvesize(m|ft), rotationdir, gimbalmode, gimbalpitchangle,
// actiontype1..15 / actionparam1..15, altitudemode, speed(m/s), poi_latitude,
// poi_longitude, poi_altitude(m|ft), poi_altitudemode, photo_timeinterval,
// photo_distinterval. Fields may be quoted; lines end in LF, CRLF or CR; a leading
// byte-order mark is skipped; numbers use a decimal point.
std::optional<ImportedRoute> readLitchiCsvRoute(const QByteArray &csvText);

} // namespace velto::convert
