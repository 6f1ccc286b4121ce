#pragma once

#include "app/library/local_mission.h"

#include <QString>

#include <optional>

namespace velto::app {

// Why a local mission cannot be sent to the device (the send actions' tooltip, and the
// notice when a send is asked anyway), before any question is asked: no readable
// waypoints, or its coordinates written as "lon, lat". Nothing when it can be sent. An
// unknown count (a file the scan never saw) is looked at by readLocalMissionFile first.
std::optional<QString> sendRefusalReason(const LocalMission &mission);

// A file from outside the library (dropped from elsewhere) as the scan would list it:
// waypoints counted, unreadable coordinates noticed. Blocking: run it off the event loop.
LocalMission readLocalMissionFile(const QString &path);

} // namespace velto::app
