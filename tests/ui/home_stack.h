#pragma once

// The home screen's controllers over a given transport registry, with a private
// application-support folder, a scripted prompt seam, a clock the test moves by hand and
// the watcher without kernel USB events, ready to hand to a MainWindow.

#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/home/home_controller.h"
#include "app/home/log_console.h"
#include "app/preferences.h"
#include "scripted_user_prompts.h"
#include "ui/main_window.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace velto::test {

struct HomeStack {
    HomeStack(TransportRegistry &registry, app::Preferences &preferences,
              const QString &supportFolder);

    ui::HomeScreen screen() { return {console, *devices, *watcher, *home}; }

    QDateTime now = QDateTime(QDate(2030, 5, 6), QTime(10, 0));
    QStringList diagnostics;
    ScriptedUserPrompts prompts;
    app::LogConsole console;
    std::unique_ptr<app::DeviceController> devices;
    std::unique_ptr<app::UsbWatcher> watcher;
    std::unique_ptr<app::HomeController> home;
};

} // namespace velto::test
