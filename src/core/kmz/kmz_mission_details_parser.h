#pragma once

// The richer reader behind the mission details dialog: one waypoint per Placemark with its
// index and height, and the points of interest that waypoints turn towards, labelled.
//
// Reads the same waylines entry as KmzWaypointParser (same entry lookup, same one
// character per byte decoding after a skipped byte-order mark) but is stricter: only the
// first tuple of a coordinates element is tried, and coordinates must lie within
// -90..90 / -180..180. Never raises, except WorkInterrupted once an interrupt asked long
// work to stop (core/work_interruption.h); runs on any thread.

#include "core/kmz/mission_geo_point.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

struct MissionDetailsData {
    // One per Placemark with a valid primary point, sorted by index (ties keep file order).
    QList<MissionWaypointPoint> waypoints;
    // In order of first appearance, one per heading POI index or rounded position.
    QList<MissionPoiPoint> pois;
};

class KmzMissionDetailsParser {
public:
    // Absent when the bytes are empty, not a ZIP archive, have no readable waylines entry,
    // the waylines are not well-formed XML, or they hold more than kMaxMissionWaypoints
    // waypoints (a Placemark's own elements are read, not those of one nested in it). A result
    // without waypoints is possible; the caller treats it like absent ("Unable to parse mission
    // details from KMZ").
    static std::optional<MissionDetailsData> parse(const QByteArray &kmzBytes);

    // The same from WPML text already decoded; absent for blank or malformed text.
    static std::optional<MissionDetailsData> parseWpmlXml(const QString &text);
};

} // namespace velto
