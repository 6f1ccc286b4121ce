#pragma once

#include "app/home/home_controller.h"
#include "ui/main_window.h"

#include <QString>

#include <memory>

namespace velto {
class TransportRegistry;
namespace app {
class Preferences;
class TransferController;
class UserPrompts;
} // namespace app
namespace l10n {
class LocaleSettingsController;
}
} // namespace velto

namespace velto::ui {

class HomeServices;
class MissionPanels;

// What the home window is built over; all of it must outlive the composition.
struct HomeCompositionParts {
    TransportRegistry &registry;
    // Where every question goes; the caller points it at the window's dialogs if it likes.
    app::UserPrompts &prompts;
    app::Preferences &preferences;
    l10n::LocaleSettingsController &locale;
    HomeScreen screen;
    bool windowsHost = false;
    // The transfers' verified backups ("backups" in the application-support folder).
    QString backupsRoot;
};

// The home window as the application shows it: the home services, both mission panels and
// the transfers built over the given controllers, the home and device controllers' hooks
// filled, and the panels, the update banner and the transfer flows put into the window.
// Starting up (HomeController::start) and showing the window are left to the caller.
class HomeComposition {
public:
    explicit HomeComposition(HomeCompositionParts parts);
    ~HomeComposition();
    HomeComposition(const HomeComposition &) = delete;
    HomeComposition &operator=(const HomeComposition &) = delete;

    MainWindow &window() { return *m_window; }
    HomeServices &services() { return *m_services; }
    MissionPanels &missions() { return *m_missions; }
    app::TransferController &transfers() { return *m_transfers; }

private:
    std::unique_ptr<HomeServices> m_services;
    std::unique_ptr<MissionPanels> m_missions;
    std::unique_ptr<app::TransferController> m_transfers;
    // Declared last, so it goes first: its panels observe everything above.
    std::unique_ptr<MainWindow> m_window;
};

} // namespace velto::ui
