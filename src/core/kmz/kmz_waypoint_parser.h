#pragma once

// The light reader of DJI waypoint missions (KMZ files): whether a file is one, how many
// waypoints it has, and the route picture drawn from it.
//
// A KMZ is a ZIP archive; its waylines entry is the first entry whose lower-cased name ends
// with "waylines.wpml". That entry is read one character per byte (after a leading UTF-8
// byte-order mark, which is skipped) and parsed as XML. Every Placemark element (exactly
// that name, no prefix) contributes one waypoint per valid "longitude,latitude" tuple of its
// first non-empty coordinates element (its own: a Placemark nested in it counts for
// itself). A route of more than kMaxMissionWaypoints waypoints is not read further, and
// elements nested more than 64 deep make the waylines unreadable XML.
//
// Nothing here raises for bad input (only WorkInterrupted, once an interrupt asked long work
// to stop; see core/work_interruption.h): every file of a user's folder passes through these
// functions, and a file that cannot be read gives "nothing" for the caller to word. Entries
// that inflate beyond 256 MiB count as unreadable.
//
// All functions are static and may run on any thread at once.

#include "core/kmz/mission_geo_point.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

namespace velto {

// What inspect() learned about a file.
struct KmzInspection {
    // The bytes are a ZIP archive with a waylines entry.
    bool hasWaylinesWpml = false;
    // Number of waypoints; absent when the waylines entry is empty or cannot be inflated,
    // when there are too many, and whenever hasWaylinesWpml is false.
    std::optional<int> waypointCount;
    // The waylines hold more than kMaxMissionWaypoints waypoints (far more than any real
    // mission): the file is refused for previews and details.
    bool tooManyWaypoints = false;
};

// Waypoints beyond which a file is refused (DJI's own limits are far lower).
inline constexpr int kMaxMissionWaypoints = 10000;

class KmzWaypointParser {
public:
    // Picture size of generatePreviewPng.
    static constexpr int kPreviewWidth = 1200;
    static constexpr int kPreviewHeight = 900;

    // (false, absent) for empty bytes, bytes that are not a ZIP archive, an archive without
    // waylines entry, or waylines that are not well-formed XML; (true, absent) for an empty
    // or unreadable waylines entry; otherwise (true, number of waypoints), which may be 0.
    static KmzInspection inspect(const QByteArray &bytes);

    // inspect().waypointCount when hasWaylinesWpml, else absent.
    static std::optional<int> countWaypoints(const QByteArray &bytes);

    // Draws the mission's route into a 1200 x 900 PNG: a green curve through the waypoints,
    // a disc on every waypoint and a blue diamond on every point of interest, over
    // `background` (any image format Qt decodes; stretched to 1200 x 900) or, when that is
    // absent or undecodable, the generated background. The same input always gives the
    // same bytes. Absent when the KMZ has no readable waylines or no waypoint.
    //
    // When `traceLabel` is not empty, each step is traced on standard output as
    // "[PREVIEW][<label>] <ms since start>ms <message>". Blocks for the whole render (tens
    // of milliseconds): call it from a worker, or use generatePreviewPngInBackground.
    static std::optional<QByteArray> generatePreviewPng(const QByteArray &kmzBytes,
                                                        const std::optional<QByteArray> &background,
                                                        const QString &traceLabel = QString());

    // generatePreviewPng on deep copies of the inputs in a worker of the global thread pool;
    // the caller never waits (co_await the future with QCoro, or watch it). Empty KMZ bytes
    // give a finished future with absent at once.
    static QFuture<std::optional<QByteArray>>
    generatePreviewPngInBackground(const QByteArray &kmzBytes,
                                   const std::optional<QByteArray> &background,
                                   const QString &traceLabel = QString());

    // The PNG of the generated background, encoded once per thread and cached under the key
    // "1200 x 900"; each call returns its own copy.
    static QByteArray getOrCreateBackgroundPng();
};

} // namespace velto
