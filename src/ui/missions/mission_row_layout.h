#pragma once

#include <QRect>

namespace velto::ui {

// The columns both mission lists share, for the header and for every row: a 120-pixel
// preview, a 10-pixel gap, the name and the age sharing the rest five to two, and a
// 60-pixel waypoint column.
struct MissionRowLayout {
    static constexpr int kTileWidth = 120;
    static constexpr int kTileHeight = 90;
    static constexpr int kGap = 10;
    static constexpr int kWaypointWidth = 60;
    static constexpr int kPaddingX = 8;
    static constexpr int kPaddingY = 10;
    // Text keeps this distance from the next column.
    static constexpr int kTextGap = 8;
    static constexpr int kRowHeight = kTileHeight + 2 * kPaddingY;
    static constexpr int kDividerHeight = 1;

    QRect preview;
    QRect name;
    QRect age;
    QRect waypoints;

    // The columns inside `content` (the row or header without its padding).
    static MissionRowLayout within(const QRect &content);
};

} // namespace velto::ui
