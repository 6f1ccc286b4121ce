#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

namespace velto::app {

class DeviceController;
class UsbHotplugMonitor;

struct UsbWatcherOptions {
    // Probe period while the window is active / inactive.
    int activeIntervalMs = 4000;
    int inactiveIntervalMs = 8000;
    // Quiet time after which the watcher pauses itself (window active / inactive).
    qint64 activePauseAfterMs = 80'000;
    qint64 inactivePauseAfterMs = 40'000;
    // USB add/remove events of the kernel (Linux with libudev) arrive in bursts.
    int hotplugDebounceMs = 300;
    bool listenToHotplugEvents = true;
    // Where the "[AUTO_USB]" signature lines go; qDebug when unset.
    std::function<void(const QString &)> debugSink;
};

// Notices devices being plugged in or out: every few seconds it asks the transports what
// is attached and refreshes the device list when the set changed. It pauses itself after
// a quiet period (so idle PCs do not keep PowerShell and adb busy) and resumes on user
// activity, a manual refresh, window activation or the setting being switched on. Times
// come from the controller's clock. Ticks never overlap each other, a device refresh or
// any work a busy check reports (sends, downloads).
class UsbWatcher : public QObject {
    Q_OBJECT

public:
    explicit UsbWatcher(DeviceController &devices, UsbWatcherOptions options = {},
                        QObject *parent = nullptr);
    ~UsbWatcher() override;

    // Work during which no tick may start (a mission send, a download).
    void addBusyCheck(std::function<bool()> isBusy);

    bool isEnabled() const { return m_enabled; }
    bool isPaused() const { return m_paused; }
    bool isAppActive() const { return m_appActive; }
    bool isStartupFinished() const { return m_startupFinished; }
    bool isTickInProgress() const { return m_tickInProgress; }
    bool isTimerActive() const { return m_timer.isActive(); }
    int currentIntervalMs() const;
    // Whether kernel USB events are being listened to.
    bool hasHotplugMonitor() const;

    // The saved setting at start-up: sets the flag only (the watcher starts later).
    void initializeEnabled(bool enabled);
    // One probe, and a device refresh when the attached set changed.
    QCoro::Task<void> runTick();
    // After a manual refresh: lifts a pause and restarts; true when it was paused.
    bool resumeAfterManualRefresh();

public slots:
    // (Re)starts the periodic timer when enabled and not paused.
    void start();
    // The settings switch: lifts the pause, restarts, and when switched on probes at once.
    void setEnabled(bool enabled);
    // The window's activation: restarts with the other period; activation lifts the pause
    // and probes at once.
    void setAppActive(bool active);
    // A pointer press or wheel anywhere in the window.
    void markUserActivity();
    // End of start-up: ticks may run, and the current list is the reference.
    void markStartupFinished();
    // A USB device appeared or vanished (debounced, then one tick).
    void noteUsbHotplugEvent();
    // A transport heard of a device change by itself (`what` goes to the debug line); the
    // same as a USB event.
    void noteDeviceChangeOf(const QString &what);
    void tick();

signals:
    void pausedChanged(bool paused);
    void enabledChanged(bool enabled);
    void appActiveChanged(bool active);

private:
    bool anyWorkBusy() const;
    void setPaused(bool paused);
    void onHotplugSettled();
    void debug(const QString &line) const;

    QPointer<DeviceController> m_devices;
    UsbWatcherOptions m_options;
    std::vector<std::function<bool()>> m_busyChecks;
    QTimer m_timer;
    QTimer m_hotplugDebounce;
    UsbHotplugMonitor *m_hotplug = nullptr;
    bool m_enabled = true;
    bool m_paused = false;
    bool m_appActive = true;
    bool m_startupFinished = false;
    bool m_tickInProgress = false;
    // What the pending debounced change was, for its debug line.
    QString m_pendingChange;
};

} // namespace velto::app
