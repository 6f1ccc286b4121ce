#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velto::app {

// One KMZ mission of the local folder, as the last scan found it.
struct LocalMission {
    // The file name (the last path component).
    QString name;
    // The full path as listed from the folder.
    QString path;
    // Local time, from the file system.
    QDateTime modified;
    // Absent when the waylines entry is unreadable.
    std::optional<int> waypointCount;
    // The waylines write coordinates as "lon, lat" (a blank after the comma), which the
    // reading rules do not accept: the count is 0 although the file has waypoints, and the
    // list shows a hint instead of a silent 0.
    bool coordinatesUnreadable = false;
};

} // namespace velto::app

Q_DECLARE_METATYPE(velto::app::LocalMission)
