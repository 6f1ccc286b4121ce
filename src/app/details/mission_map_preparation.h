#pragma once

// The heavy part of opening a details dialog, done before the dialog exists and safe on
// any thread: the map content (frame, sampled route), the pin images and the decoded
// preview.

#include "app/details/map_pins.h"
#include "core/geo/mission_map_content.h"
#include "core/kmz/kmz_mission_details_parser.h"

#include <QByteArray>
#include <QImage>
#include <QMarginsF>

#include <optional>
#include <vector>

namespace velto {

struct PreparedMissionMap {
    geo::MissionMapContent content;
    // Waypoint pins (numbered by position from 1), then the points of interest.
    std::vector<MapMarker> markers;
    QImage preview; // null when absent or undecodable
    // The room the pins need around the frame's points (markerReach of the markers).
    QMarginsF labelRoom;
};

// The preview decoded and scaled to fit `box` (logical pixels) at the given pixel ratio.
QImage decodePreviewToFit(const std::optional<QByteArray> &bytes, QSizeF box,
                          qreal devicePixelRatio);

PreparedMissionMap prepareMissionMap(const MissionDetailsData &data,
                                     const std::optional<QByteArray> &previewBytes,
                                     qreal devicePixelRatio);

} // namespace velto
