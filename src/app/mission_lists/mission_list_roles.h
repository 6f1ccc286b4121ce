#pragma once

#include <Qt>

namespace velto::app {

// Roles both mission list models answer (Qt::DisplayRole gives the name column's text).
enum MissionListRole {
    NameRole = Qt::UserRole + 1, // file name / uuid
    ModifiedRole,                // QDateTime
    DateTextRole,                // relative age, e.g. "3 hours ago"
    WaypointCountRole,           // int, or null when unknown
    WaypointTextRole,            // the WP column: the count, "-", or the unreadable hint
    ThumbnailStateRole,          // int of ThumbnailState; asking starts the load
    ThumbnailRole,               // QImage at the list's thumbnail size, null until ready
    SelectedRole,                // bool
    MissionRole,                 // QVariant holding the LocalMission / Mission
    PathRole,                    // local: full path; device: kmzPath
    HasPreviewRole,              // bool (device rows: whether a picture is believed to exist)
    CoordinatesUnreadableRole,   // bool (local rows)
    ActivityRole,                // QString step of work running on the row, null when idle
};

} // namespace velto::app
