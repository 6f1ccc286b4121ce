#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace velto {

// A position on the earth, as read from a mission file. Plain immutable value.
struct MissionGeoPoint {
    double latitude = 0;            // degrees
    double longitude = 0;           // degrees
    std::optional<double> altitude; // metres, as written; absent when the file gives none
};

// A waypoint of a mission; `index` is its number within the mission (from the file, or
// assigned in order when the file has none).
struct MissionWaypointPoint : MissionGeoPoint {
    qint64 index = 0;
};

// A point of interest that waypoints turn towards; `label` is its display name ("POI 1").
struct MissionPoiPoint : MissionGeoPoint {
    QString label;
};

} // namespace velto
