#pragma once

#include "app/apple_support/apple_setup_prompts.h"
#include "app/apple_support/apple_support_manager.h"
#include "app/devices/mtp_diagnostics.h"
#include "app/home/home_controller.h"
#include "app/service/update_checker.h"
#include "app/service/usage_events.h"
#include "ui/mission_details_dialogs.h"

namespace velto::app {
class DeviceController;
class LogConsole;
class Preferences;
class UserPrompts;
} // namespace velto::app

namespace velto::ui {

class MainWindow;

// The home screen's helpers beyond the device list: usage events, the update check and
// its banner, the MTP readability explanations, the iOS support notices and the Apple setup and the
// open mission details dialogs. Built after the controllers, attached once the window exists; they
// must all outlive this object.
class HomeServices {
public:
    HomeServices(app::UserPrompts &prompts, app::Preferences &preferences,
                 app::DeviceController &devices, app::LogConsole &console, bool windowsHost);

    // Fills the start-up and exit hooks this object serves (app_open, update checks,
    // closing a details dialog, stopping the update checks at tear-down); other hooks are
    // left as they are.
    void addHooksTo(app::HomeHooks &hooks);
    // The banner, the readability indicator and (off Windows) the iOS notices.
    void attach(MainWindow &window);

    app::UsageEvents &usageEvents() { return m_usage; }
    app::UpdateChecker &updateChecker() { return m_updates; }
    app::MtpDiagnostics &mtpDiagnostics() { return m_mtp; }
    MissionDetailsDialogRegistry &detailsDialogs() { return m_detailsDialogs; }
    // What the details openers need: dialogs parented to `homeScreen`, counted in
    // detailsDialogs(), their events tracked as usage events, failures logged to the console
    // and shown as a notice.
    MissionDetailsServices missionDetailsServices(QWidget *homeScreen);

    // Where the Apple setup downloads, installs and logs (the system's places by default).
    void setAppleSupportOptions(app::AppleSupportOptions options)
    {
        m_apple = app::AppleSupportManager(std::move(options));
    }

    // A scan met missing Apple support or AFC tools (`code`).
    void onIosSupportProblem(const QString &code);

private:
    app::AppleSetupParts appleSetupParts();
    app::UserPrompts &m_prompts;
    app::DeviceController &m_devices;
    app::LogConsole &m_console;
    bool m_windowsHost;
    app::UsageEvents m_usage;
    app::UpdateChecker m_updates;
    app::MtpDiagnostics m_mtp;
    app::AppleSupportManager m_apple;
    MissionDetailsDialogRegistry m_detailsDialogs;
};

} // namespace velto::ui
