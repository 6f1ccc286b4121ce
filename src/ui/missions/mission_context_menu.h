#pragma once

#include "app/mission_lists/menu_entry.h"

#include <QList>
#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

namespace velto::ui {

// A mission's pop-up menu, 48-pixel entries labelled from their text keys, opened at
// `globalPos` without waiting; `onChosen` gets the value of the chosen entry. Closing it
// without a choice does nothing. The menu deletes itself when closed.
QMenu *popUpMissionMenu(QWidget *parent, const QList<app::MenuEntry> &entries,
                        const QPoint &globalPos, std::function<void(const QString &)> onChosen);

} // namespace velto::ui
