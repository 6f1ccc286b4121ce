#pragma once

// Missions and waits shared by the map widget, tile and dialog tests.

#include "core/kmz/kmz_mission_details_parser.h"
#include "ui/map/map_view.h"
#include "ui/mission_details_dialog.h"

#include <QTest>

#include <optional>
#include <utility>
#include <vector>

namespace velto::test {

inline MissionDetailsData missionThrough(const std::vector<std::pair<double, double>> &points,
                                         std::optional<double> altitude = 35.27)
{
    MissionDetailsData data;
    for (std::size_t i = 0; i < points.size(); ++i) {
        MissionWaypointPoint w;
        w.latitude = points[i].first;
        w.longitude = points[i].second;
        w.altitude = altitude;
        w.index = qint64(i);
        data.waypoints.push_back(w);
    }
    return data;
}

// A small loop of waypoints near Zurich.
inline MissionDetailsData zurichLoop()
{
    return missionThrough({{47.3769, 8.5417},
                           {47.3790, 8.5450},
                           {47.3810, 8.5420},
                           {47.3795, 8.5380},
                           {47.3772, 8.5395}});
}

// Tiles from `urlTemplate`, cached in `cacheDir`; the nudge without delay.
inline MissionDetailsDialogOptions testDialogOptions(const QString &urlTemplate,
                                                     const QString &cacheDir)
{
    MissionDetailsDialogOptions options;
    options.tiles.urlTemplate = urlTemplate;
    options.tiles.cacheDir = cacheDir;
    options.framing.refreshNudgeDelayMs = 1;
    return options;
}

// True once the dialog has framed, armed its limits and run the nudge.
inline bool waitUntilSettled(MissionDetailsDialog &dialog)
{
    bool refreshed = false;
    QObject::connect(dialog.state(), &MissionDetailsDialogState::refreshed,
                     [&refreshed] { refreshed = true; });
    return QTest::qWaitFor([&] { return refreshed; }, 5000);
}

} // namespace velto::test
