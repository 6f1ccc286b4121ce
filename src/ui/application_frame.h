#pragma once

class QApplication;

namespace velto::ui {

// The application frame: name, organisation domain, version, desktop entry name, the
// application icon and the dark theme. Call once, before the first window is shown.
void applyApplicationFrame(QApplication &app);

} // namespace velto::ui
