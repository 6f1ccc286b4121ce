// VeltoLink desktop application entry point.
#include "app/app_version.h"
#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/forwarding_user_prompts.h"
#include "app/home/home_controller.h"
#include "app/home/log_console.h"
#include "app/preferences.h"
#include "app/transfers/transfer_controller.h"
#include "l10n/language_switch.h"
#include "l10n/locale_settings_controller.h"
#include "platform/app_paths.h"
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"
#include "transports/transport_registry.h"
#include "ui/application_frame.h"
#include "ui/dialog_user_prompts.h"
#include "ui/home/home_composition.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window or platform plugin is needed, so it works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("VeltoLink %s\n", qPrintable(velto::app::appVersionText()));
            return 0;
        }
    }

    velto::GuardedApplication<QApplication> app(argc, argv);
    velto::ui::applyApplicationFrame(app);

    // Backups (mission coordinates), logs (serials, names) and previews live below it:
    // other users of the machine have no business there.
    velto::makePrivateFolder(velto::appSupportFolder());
    auto &diagnostics = velto::StartupDiagnostics::instance();
    diagnostics.initialize();
    diagnostics.log(QStringLiteral("App startup: cwd=") + QDir::currentPath() +
                    QStringLiteral(" exec=") + QCoreApplication::applicationFilePath());
    velto::installQtMessageLogging();
    // Escaping errors of slots and detached coroutines are logged by GuardedApplication
    // and runDetached; the program keeps running.

    // The saved language is in force before the first window exists.
    std::unique_ptr<velto::l10n::LocaleSettingsController> locale =
        QCoro::waitFor(velto::l10n::LocaleSettingsController::load(velto::appSupportFolder()));
    velto::l10n::followLocaleSettings(locale.get());

    // Controllers first, then the window that shows them; questions reach the window's
    // dialogs once it exists. Preference lines go to the diagnostics log as "[PREFS] ".
    velto::app::LogConsole console;
    const velto::app::LogSink toConsole = [&console](const QString &line) {
        console.log(line);
    };
    velto::app::Preferences preferences([](const QString &line) { velto::diagLog(line); });
    preferences.load();

    auto registry = velto::createDefaultTransportRegistry();
    velto::app::ForwardingUserPrompts prompts;
    velto::app::DeviceController devices(*registry, prompts, toConsole);
    velto::app::UsbWatcher watcher(devices);
    velto::app::HomeController home(*registry, preferences, devices, watcher, console);
    velto::ui::HomeComposition composition(velto::ui::HomeCompositionParts{
        *registry, prompts, preferences, *locale,
        velto::ui::HomeScreen{console, devices, watcher, home}, velto::isWindowsHost(),
        velto::appSupportFolder() + QStringLiteral("/backups")});
    velto::ui::MainWindow &window = composition.window();
    prompts.setTarget(&window.prompts());
    window.show();
    home.start();
    velto::runDetached(composition.transfers().pruneOldBackups(), QStringLiteral("backup pruning"));
    const int status = app.exec();
    prompts.setTarget(nullptr);
    return status;
}
