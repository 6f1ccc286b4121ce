#pragma once

#include <QMainWindow>

#include <qcoro/qcorotask.h>

#include <memory>

class QToolButton;

namespace velto {
class TransportRegistry;
namespace app {
class DeviceController;
class HomeController;
class LogConsole;
class Preferences;
class UpdateChecker;
class UsbWatcher;
} // namespace app
namespace l10n {
class LocaleSettingsController;
}
} // namespace velto

namespace velto::ui {

class DialogUserPrompts;
class HomeStatusBar;
class HomeToolbar;
class LogConsoleView;
class MissionPanelPlaceholder;
class UpdateBanner;
class UserActivityFilter;

// The controllers the home screen shows; they outlive the window.
struct HomeScreen {
    app::LogConsole &console;
    app::DeviceController &devices;
    app::UsbWatcher &watcher;
    app::HomeController &home;
};

// The home screen, top to bottom: the 72-pixel toolbar, the update banner's slot, the
// work area with the device and local mission panels at equal width, and in manual mode
// the log console (when shown) and the status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TransportRegistry &registry, app::Preferences &preferences,
               l10n::LocaleSettingsController &locale, HomeScreen screen,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr int kToolbarHeight = 72;

    QToolButton *aboutButton() const;
    DialogUserPrompts &prompts() const { return *m_prompts; }
    HomeToolbar *toolbar() const { return m_toolbar; }
    // Empty and hidden until the update banner moves in.
    QWidget *bannerSlot() const { return m_bannerSlot; }
    // Puts the update banner into its slot; the slot shows while the checker has an update.
    void attachUpdateBanner(app::UpdateChecker &checker);
    UpdateBanner *updateBanner() const { return m_updateBanner; }
    // Puts a strip (the running transfer's) between the update banner and the panels.
    void addStripBelowBanner(QWidget *strip);
    MissionPanelPlaceholder *deviceMissionsPanel() const { return m_devicePanel; }
    MissionPanelPlaceholder *localMissionsPanel() const { return m_localPanel; }
    LogConsoleView *logConsole() const { return m_console; }
    HomeStatusBar *homeStatusBar() const { return m_statusBar; }

    // The dialogs of the window; each opens window-modal without waiting.
    void showNativeAboutPanel();
    void showChangeLogDialog();
    void showSettingsDialog();
    void showSmartModeInfoDialog();
    void showConnectionHelpDialog();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Shows or hides the manual-mode parts and refreshes the counts.
    void refreshRegions();
    QCoro::Task<void> requestExit();

    TransportRegistry &m_registry;
    app::Preferences &m_preferences;
    l10n::LocaleSettingsController &m_locale;
    HomeScreen m_screen;
    HomeToolbar *m_toolbar;
    QWidget *m_bannerSlot;
    UpdateBanner *m_updateBanner = nullptr;
    MissionPanelPlaceholder *m_devicePanel;
    MissionPanelPlaceholder *m_localPanel;
    QWidget *m_consoleDivider;
    LogConsoleView *m_console;
    QWidget *m_statusDivider;
    HomeStatusBar *m_statusBar;
    UserActivityFilter *m_activityFilter;
    std::unique_ptr<DialogUserPrompts> m_prompts;
    bool m_shownOnce = false;
    bool m_exitPending = false;
    bool m_exitApproved = false;
};

} // namespace velto::ui
