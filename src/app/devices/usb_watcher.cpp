#include "app/devices/usb_watcher.h"

#include "app/devices/device_controller.h"
#include "app/devices/device_matching.h"
#include "app/devices/usb_hotplug_monitor.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"

#include <QDebug>

namespace velto::app {

UsbWatcher::UsbWatcher(DeviceController &devices, UsbWatcherOptions options, QObject *parent)
    : QObject(parent)
    , m_devices(&devices)
    , m_options(std::move(options))
{
    devices.attachWatcher(this);
    connect(&m_timer, &QTimer::timeout, this, &UsbWatcher::tick);
    m_hotplugDebounce.setSingleShot(true);
    m_hotplugDebounce.setInterval(m_options.hotplugDebounceMs);
    connect(&m_hotplugDebounce, &QTimer::timeout, this, &UsbWatcher::onHotplugSettled);
    if (m_options.listenToHotplugEvents) {
        m_hotplug = new UsbHotplugMonitor(this);
        connect(m_hotplug, &UsbHotplugMonitor::usbDevicesChanged, this,
                &UsbWatcher::noteUsbHotplugEvent);
        if (!m_hotplug->start()) {
            delete m_hotplug;
            m_hotplug = nullptr;
        }
    }
}

UsbWatcher::~UsbWatcher() = default;

void UsbWatcher::addBusyCheck(std::function<bool()> isBusy)
{
    m_busyChecks.push_back(std::move(isBusy));
}

int UsbWatcher::currentIntervalMs() const
{
    return m_appActive ? m_options.activeIntervalMs : m_options.inactiveIntervalMs;
}

bool UsbWatcher::hasHotplugMonitor() const
{
    return m_hotplug != nullptr;
}

void UsbWatcher::initializeEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void UsbWatcher::start()
{
    m_timer.stop();
    if (m_enabled && !m_paused)
        m_timer.start(currentIntervalMs());
}

void UsbWatcher::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
}

void UsbWatcher::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
    setPaused(false);
    start();
    if (enabled && m_devices) {
        m_devices->markDeviceChangeNow();
        tick();
    }
}

void UsbWatcher::setAppActive(bool active)
{
    if (m_appActive == active)
        return;
    m_appActive = active;
    emit appActiveChanged(active);
    if (active && m_enabled) {
        setPaused(false);
        if (m_devices)
            m_devices->markDeviceChangeNow();
    }
    start();
    if (active && m_enabled)
        tick();
}

void UsbWatcher::markUserActivity()
{
    if (m_devices)
        m_devices->markDeviceChangeNow();
    if (m_enabled && m_paused) {
        setPaused(false);
        start();
    }
}

bool UsbWatcher::resumeAfterManualRefresh()
{
    if (!m_enabled || !m_paused)
        return false;
    setPaused(false);
    if (m_devices)
        m_devices->markDeviceChangeNow();
    start();
    return true;
}

void UsbWatcher::markStartupFinished()
{
    m_startupFinished = true;
    if (m_devices)
        m_devices->storeAutoWatcherSignature();
}

void UsbWatcher::noteUsbHotplugEvent()
{
    noteDeviceChangeOf(QStringLiteral("kernel USB add/remove event"));
}

void UsbWatcher::noteDeviceChangeOf(const QString &what)
{
    m_pendingChange = what;
    m_hotplugDebounce.start();
}

void UsbWatcher::onHotplugSettled()
{
    // A plugged cable is a device change even when nobody touched the window, so it
    // wakes a paused watcher too; switched off means off.
    if (!m_enabled)
        return;
    debug(QStringLiteral("[AUTO_USB] ") + m_pendingChange);
    if (m_paused) {
        setPaused(false);
        start();
    }
    if (m_devices)
        m_devices->markDeviceChangeNow();
    tick();
}

void UsbWatcher::tick()
{
    runDetached(runTick(), QStringLiteral("USB watcher tick"));
}

bool UsbWatcher::anyWorkBusy() const
{
    if (!m_devices || m_devices->isRefreshing())
        return true;
    for (const auto &isBusy : m_busyChecks) {
        if (isBusy && isBusy())
            return true;
    }
    return false;
}

void UsbWatcher::debug(const QString &line) const
{
    if (m_options.debugSink)
        m_options.debugSink(line);
    else
        qDebug().noquote() << line;
}

QCoro::Task<void> UsbWatcher::runTick()
{
    if (!m_startupFinished || !m_enabled || m_paused || m_tickInProgress || anyWorkBusy())
        co_return;
    QPointer<UsbWatcher> self(this);
    QPointer<DeviceController> devices = m_devices;
    m_tickInProgress = true;
    try {
        const QString live = co_await devices->buildConnectedDevicesSignatureFromTransports();
        if (!self || !devices) {
            if (self)
                m_tickInProgress = false;
            co_return;
        }
        const QString stored = devices->autoWatcherSignature();
        if (live == stored) {
            const qint64 quietMs = devices->lastDeviceChangeAt().msecsTo(devices->now());
            const qint64 pauseAfterMs =
                m_appActive ? m_options.activePauseAfterMs : m_options.inactivePauseAfterMs;
            if (quietMs >= pauseAfterMs) {
                setPaused(true);
                start();
                const l10n::TextParams params = {
                    {QStringLiteral("seconds"), QString::number(pauseAfterMs / 1000)}};
                devices->logLine(
                    l10n::tr(QStringLiteral("autoUsbRefreshPausedAfterNoChanges"), params));
            }
        } else {
            debug(QStringLiteral("[AUTO_USB] signature changed\nprev=%1\nlive=%2\n")
                      .arg(stored, live));
            debug(signatureDifferenceLine(stored, live));
            devices->logLine(QStringLiteral("USB change detected. Refreshing devices "
                                            "automatically..."));
            devices->markDeviceChangeNow();
            co_await devices->refreshDevices();
            if (devices)
                devices->resetUnchangedRefreshCount();
        }
    } catch (...) {
        if (self)
            m_tickInProgress = false;
        throw;
    }
    if (self)
        m_tickInProgress = false;
}

} // namespace velto::app
