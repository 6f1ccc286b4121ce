#include "ui/missions/mission_row_layout.h"

#include <algorithm>

namespace velto::ui {

MissionRowLayout MissionRowLayout::within(const QRect &content)
{
    MissionRowLayout layout;
    const int left = content.left();
    const int shared = std::max(0, content.width() - kTileWidth - kGap - kWaypointWidth);
    const int nameWidth = shared * 5 / 7;
    const int ageWidth = shared - nameWidth;
    layout.preview = QRect(left, content.top(), kTileWidth, content.height());
    layout.name = QRect(left + kTileWidth + kGap, content.top(), std::max(0, nameWidth - kTextGap),
                        content.height());
    layout.age = QRect(left + kTileWidth + kGap + nameWidth, content.top(),
                       std::max(0, ageWidth - kTextGap), content.height());
    layout.waypoints =
        QRect(left + kTileWidth + kGap + shared, content.top(), kWaypointWidth, content.height());
    return layout;
}

} // namespace velto::ui
