#include "app/home/home_controller.h"

#include "app/app_version.h"
#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/home/log_console.h"
#include "app/preferences.h"
#include "core/errors.h"
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"
#include "transports/transport_registry.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace velto::app {

namespace {

QCoro::Task<QString> readBuildVersion()
{
    co_return appVersionText();
}

QCoro::Task<void> sleepMs(int milliseconds)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(milliseconds));
}

} // namespace

QString lifecycleStateName(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return QStringLiteral("resumed");
    case Qt::ApplicationInactive:
        return QStringLiteral("inactive");
    case Qt::ApplicationHidden:
        return QStringLiteral("hidden");
    case Qt::ApplicationSuspended:
        return QStringLiteral("paused");
    }
    return QStringLiteral("unknown");
}

HomeController::HomeController(TransportRegistry &transports, Preferences &preferences,
                               DeviceController &devices, UsbWatcher &watcher, LogConsole &console,
                               HomeOptions options, QObject *parent)
    : QObject(parent)
    , m_transports(transports)
    , m_preferences(preferences)
    , m_devices(devices)
    , m_watcher(watcher)
    , m_console(console)
    , m_options(std::move(options))
    , m_counters([this](const QString &name) { return m_preferences.resolveFile(name); })
{
    if (!m_options.versionReader)
        m_options.versionReader = &readBuildVersion;
    if (!m_options.wait)
        m_options.wait = &sleepMs;
    if (!m_options.diagnostics)
        m_options.diagnostics = &diagLog;
    m_relativeTimeTimer.setInterval(m_options.relativeTimeIntervalMs);
    connect(&m_relativeTimeTimer, &QTimer::timeout, this, [this] {
        if (m_mounted)
            emit relativeTimeTick();
    });
    // The settings dialog changes the preferences; the running screen follows at once.
    connect(&m_preferences, &Preferences::smartModeChanged, this,
            &HomeController::onSmartModeChanged);
    connect(&m_preferences, &Preferences::autoUsbRefreshEnabledChanged, &m_watcher,
            &UsbWatcher::setEnabled);
}

HomeController::~HomeController()
{
    if (m_mounted)
        dispose();
}

void HomeController::log(const QString &message) const
{
    m_console.log(message);
}

void HomeController::start()
{
    for (ConnectionType kind : m_transports.kinds())
        m_transports.transportFor(kind)->noteSelectedDevice(std::nullopt);
    m_mounted = true;
    m_console.attach();
    m_relativeTimeTimer.start();
    runDetached(initialize(), QStringLiteral("home start-up"));
}

void HomeController::setShowLogs(bool show)
{
    if (m_showLogs == show)
        return;
    m_showLogs = show;
    emit showLogsChanged(show);
}

void HomeController::toggleLogs()
{
    setShowLogs(!m_showLogs);
}

void HomeController::applyLoadedPreferences()
{
    m_devices.setSmartMode(m_preferences.smartMode());
    if (m_preferences.smartMode())
        setShowLogs(false);
    m_watcher.initializeEnabled(m_preferences.autoUsbRefreshEnabled());
}

void HomeController::onSmartModeChanged(bool smart)
{
    if (smart)
        setShowLogs(false);
    if (!m_startupFinished) {
        // Start-up applies the loaded value itself and refreshes at its end.
        m_devices.setSmartMode(smart);
        return;
    }
    m_devices.setSmartMode(smart);
    m_watcher.start();
    m_devices.requestRefresh();
}

QCoro::Task<std::optional<QString>> HomeController::resolveAppVersion()
{
    QPointer<HomeController> self(this);
    for (int attempt = 1; attempt <= HomeOptions::kVersionAttempts; ++attempt) {
        QString value;
        try {
            value = (co_await m_options.versionReader()).trimmed();
        } catch (...) {
            if (!self)
                co_return std::nullopt;
            log(QStringLiteral("Unable to resolve app version from platform metadata: ") +
                errorText(std::current_exception()));
        }
        if (!self)
            co_return std::nullopt;
        if (!value.isEmpty())
            co_return value;
        if (attempt < HomeOptions::kVersionAttempts) {
            co_await m_options.wait(attempt * HomeOptions::kVersionRetryStepMs);
            if (!self)
                co_return std::nullopt;
        }
    }
    co_return std::nullopt;
}

void HomeController::preparePreviewStorage()
{
    const StartupLog sink = [this](const QString &line) {
        log(line);
    };
    m_cacheFolders = preparePreviewCacheFolders(m_options.environment, sink);
    m_background.reset();
    if (m_cacheFolders)
        m_background = preparePreviewBackground(m_cacheFolders->local, m_options.environment, sink);
    if (m_hooks.previewStorageReady)
        m_hooks.previewStorageReady(m_cacheFolders, m_background);
}

QCoro::Task<void> HomeController::runStartupSteps()
{
    QPointer<HomeController> self(this);

    // Loading emits change signals; the values are applied here instead.
    {
        const QSignalBlocker quiet(&m_preferences);
        m_preferences.load();
    }
    applyLoadedPreferences();

    m_watcher.start();
    // Changes a transport hears of by itself (an ADB phone's "Allow USB debugging" tap)
    // reach the watcher like a USB event.
    QPointer<UsbWatcher> watcher(&m_watcher);
    for (const ConnectionType kind : m_transports.kinds()) {
        if (DeviceTransport *transport = m_transports.transportFor(kind)) {
            const QString what = connectionTypeName(kind) + QStringLiteral(" device state change");
            transport->followDeviceChanges([watcher, what] {
                if (watcher)
                    watcher->noteDeviceChangeOf(what);
            });
        }
    }

    const std::optional<QString> version = co_await resolveAppVersion();
    if (!self)
        co_return;
    if (!version) {
        log(QStringLiteral(
            "App version unavailable. Preview rendering and update checks are disabled."));
    } else if (version != m_appVersion) {
        m_appVersion = version;
        if (m_hooks.clearPreviewCaches)
            m_hooks.clearPreviewCaches();
        log(QStringLiteral("Preview cache namespace updated to app build %1.").arg(*version));
        emit appVersionChanged(*version);
    }

    if (m_appVersion && m_hooks.sendAppOpen) {
        co_await m_hooks.sendAppOpen(*m_appVersion);
        if (!self)
            co_return;
    }
    if (m_hooks.checkForUpdates) {
        co_await m_hooks.checkForUpdates();
        if (!self)
            co_return;
    }

    preparePreviewStorage();

    m_counters.initMandatoryUpdateTransferCounter();
    m_counters.initNonVeltoTransferCounter();

    m_localFolder = chooseLocalMissionsFolder(
        m_preferences.resolveFile(QString::fromLatin1(kLocalFolderPreferenceFile)),
        m_options.environment, [this](const QString &line) { log(line); });
    emit localFolderChanged(m_localFolder);
    if (m_hooks.useLocalFolder) {
        co_await m_hooks.useLocalFolder(m_localFolder);
        if (!self)
            co_return;
    }

    co_await m_devices.refreshDevices();
}

QCoro::Task<void> HomeController::initialize()
{
    QPointer<HomeController> self(this);
    try {
        co_await runStartupSteps();
    } catch (...) {
        if (self)
            log(QStringLiteral("Startup initialization error: ") +
                errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    m_startupFinished = true;
    m_watcher.markStartupFinished();
    emit startupFinished();
}

void HomeController::onApplicationStateChanged(Qt::ApplicationState state)
{
    m_options.diagnostics(QStringLiteral("[LIFECYCLE] ") + lifecycleStateName(state));
    const bool active = state == Qt::ApplicationActive;
    if (active == m_appActive)
        return;
    m_appActive = active;
    emit appActiveChanged(active);
    // Lifts the pause on activation, restarts with the other period and probes at once.
    m_watcher.setAppActive(active);
}

QCoro::Task<bool> HomeController::onExitRequested()
{
    m_options.diagnostics(QStringLiteral("[LIFECYCLE] onExitRequested"));
    if (m_mounted && m_hooks.closeDetailsDialog && m_hooks.closeDetailsDialog())
        co_return false;
    // A running transfer ends first, whatever state the screen is in.
    if (m_hooks.finishTransfersBeforeExit) {
        QPointer<HomeController> self(this);
        const bool finished = co_await m_hooks.finishTransfersBeforeExit();
        if (!self || !finished)
            co_return false;
    }
    for (ConnectionType kind : m_transports.kinds())
        co_await m_transports.transportFor(kind)->releaseOnExit();
    co_return true;
}

void HomeController::releaseTransportsNotAwaited()
{
    // Each release keeps what it needs alive until it ends.
    for (ConnectionType kind : m_transports.kinds())
        runDetached(m_transports.transportFor(kind)->releaseOnExit(),
                    QStringLiteral("release on exit"));
}

void HomeController::dispose()
{
    if (!m_mounted)
        return;
    m_options.diagnostics(QStringLiteral("[LIFECYCLE] detach"));
    m_options.diagnostics(QStringLiteral("[UI] HomePage dispose"));
    m_mounted = false;
    m_console.detach();
    releaseTransportsNotAwaited();
    m_relativeTimeTimer.stop();
    m_watcher.setEnabled(false);
    if (m_hooks.stopBackgroundWork)
        m_hooks.stopBackgroundWork();
}

} // namespace velto::app
