#pragma once

#include "app/common/app_clock.h"
#include "app/home/startup_storage.h"
#include "app/transfers/transfer_counters.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {
class TransportRegistry;
}

namespace velto::app {

class DeviceController;
class LogConsole;
class Preferences;
class UsbWatcher;

// Work of other controllers that start-up, life cycle and tear-down call into. Each is
// optional; a missing one is skipped.
struct HomeHooks {
    // The "app_open" usage event; only called when the version is known.
    std::function<QCoro::Task<void>(QString version)> sendAppOpen;
    // The first update check, which also starts the periodic ones.
    std::function<QCoro::Task<void>()> checkForUpdates;
    // The build changed: rendered previews of another build are void.
    std::function<void()> clearPreviewCaches;
    // The preview disk caches and the shared background are known (nothing: unavailable).
    std::function<void(std::optional<PreviewCacheFolders>, std::optional<QByteArray>)>
        previewStorageReady;
    // The local missions folder chosen at start-up: remember it and scan it.
    std::function<QCoro::Task<void>(QString folder)> useLocalFolder;
    // Closes the topmost mission details dialog; true when one was open and closed.
    std::function<bool()> closeDetailsDialog;
    // Closing while a transfer runs: asks first, then stops it and waits for its end;
    // false keeps the application running.
    std::function<QCoro::Task<bool>()> finishTransfersBeforeExit;
    // Tear-down: stop background mission work.
    std::function<void()> stopBackgroundWork;
};

struct HomeOptions {
    // One read of "<version>+<build>"; blank or an exception is a failed attempt.
    std::function<QCoro::Task<QString>()> versionReader;
    // The pause between version attempts.
    std::function<QCoro::Task<void>(int milliseconds)> wait;
    StartupEnvironment environment = StartupEnvironment::system();
    // The diagnostics log ("[LIFECYCLE] ..." lines); velto::diagLog when unset.
    std::function<void(const QString &)> diagnostics;
    int relativeTimeIntervalMs = 60'000;
    static constexpr int kVersionAttempts = 6;
    static constexpr int kVersionRetryStepMs = 250;
};

// The home screen's own concerns: the start-up sequence in its fixed order, the window's
// life cycle (activation, the exit request, tear-down), the log-visibility flag and the
// minute tick that keeps relative dates current. Everything else belongs to the
// controllers it starts.
class HomeController : public QObject {
    Q_OBJECT

public:
    HomeController(TransportRegistry &transports, Preferences &preferences,
                   DeviceController &devices, UsbWatcher &watcher, LogConsole &console,
                   HomeOptions options = {}, QObject *parent = nullptr);
    ~HomeController() override;

    void setHooks(HomeHooks hooks) { m_hooks = std::move(hooks); }
    const HomeHooks &hooks() const { return m_hooks; }

    // What start-up found.
    const std::optional<QString> &appVersion() const { return m_appVersion; }
    const std::optional<PreviewCacheFolders> &previewCacheFolders() const { return m_cacheFolders; }
    const std::optional<QByteArray> &previewBackground() const { return m_background; }
    const QString &localFolder() const { return m_localFolder; }
    TransferCounters &transferCounters() { return m_counters; }
    bool isStartupFinished() const { return m_startupFinished; }
    bool isAppActive() const { return m_appActive; }
    bool isMounted() const { return m_mounted; }
    // The log console is visible (manual mode only).
    bool showLogs() const { return m_showLogs; }

    // Screen start: tells ADB nothing selected uses it, starts the minute tick and the
    // start-up sequence (not awaited). Call once the window exists.
    void start();
    // The start-up sequence; errors end it early with one log line, and start-up is
    // marked finished either way.
    QCoro::Task<void> initialize();
    // The version with up to six attempts; nothing when all fail.
    QCoro::Task<std::optional<QString>> resolveAppVersion();

    // The exit request of the window: false keeps the application running (a mission
    // details dialog closed instead, or the pilot let a running transfer finish);
    // otherwise a running transfer is stopped and awaited, then the ADB server stopped.
    QCoro::Task<bool> onExitRequested();
    // Tear-down: stops the timers, background work and (without waiting) the ADB server.
    void dispose();

public slots:
    // The application's state from Qt: only the active state counts as active.
    void onApplicationStateChanged(Qt::ApplicationState state);
    void setShowLogs(bool show);
    void toggleLogs();

signals:
    void showLogsChanged(bool show);
    void appActiveChanged(bool active);
    void appVersionChanged(const QString &version);
    void localFolderChanged(const QString &folder);
    void startupFinished();
    // Once a minute: redraw relative dates ("3 min ago").
    void relativeTimeTick();

private:
    void log(const QString &message) const;
    void applyLoadedPreferences();
    void onSmartModeChanged(bool smart);
    void preparePreviewStorage();
    QCoro::Task<void> runStartupSteps();
    void releaseTransportsNotAwaited();

    TransportRegistry &m_transports;
    Preferences &m_preferences;
    DeviceController &m_devices;
    UsbWatcher &m_watcher;
    LogConsole &m_console;
    HomeOptions m_options;
    HomeHooks m_hooks;
    TransferCounters m_counters;
    QTimer m_relativeTimeTimer;

    std::optional<QString> m_appVersion;
    std::optional<PreviewCacheFolders> m_cacheFolders;
    std::optional<QByteArray> m_background;
    QString m_localFolder;
    bool m_showLogs = false;
    bool m_appActive = true;
    bool m_mounted = false;
    bool m_startupFinished = false;
};

// The life-cycle name written to the diagnostics log for a Qt application state.
QString lifecycleStateName(Qt::ApplicationState state);

} // namespace velto::app
