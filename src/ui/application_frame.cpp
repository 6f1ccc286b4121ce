#include "ui/application_frame.h"

#include "app/app_version.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QApplication>
#include <QGuiApplication>

namespace velto::ui {

void applyApplicationFrame(QApplication &app)
{
    app::applyApplicationMetadata();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VeltoLink"));
    // Lets Wayland and X11 docks match the window to the installed .desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.veltolink.VeltoLink"));
    QApplication::setWindowIcon(appIcon());
    applyDarkTheme(app);
}

} // namespace velto::ui
