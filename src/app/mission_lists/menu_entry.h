#pragma once

#include <QString>

namespace velto::app {

// One entry of a mission context menu: `value` identifies the action, `labelKey` is the
// text key of its label; a disabled entry may say why in `toolTip`.
struct MenuEntry {
    QString value;
    QString labelKey;
    bool enabled = true;
    QString toolTip;
};

} // namespace velto::app
