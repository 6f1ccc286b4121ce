#pragma once

#include <QString>

namespace velto::ui {

// Outside text (a device name, a folder path, a server's answer) as a tooltip. Qt shows a
// tooltip that looks like markup as rich text, so such text is escaped into a paragraph that
// shows it literally; any other text is kept as it is.
QString plainToolTip(const QString &text);

} // namespace velto::ui
