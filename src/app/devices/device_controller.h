#pragma once

#include "app/common/app_clock.h"
#include "app/devices/device_matching.h"
#include "app/devices/rapid_refresh_tracker.h"
#include "core/device.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {
class DeviceTransport;
class TransportRegistry;
} // namespace velto

namespace velto::app {

class UserPrompts;
class UsbWatcher;

// Where controllers write their console lines (the home screen's log console).
using LogSink = std::function<void(const QString &)>;

// Work of other screens' controllers that a device refresh waits for. Each is optional.
struct DeviceControllerHooks {
    // Loads the missions of a newly selected device; awaited, so a refresh stays busy
    // until they are in.
    std::function<QCoro::Task<void>(Device)> loadMissions;
    // Checks whether DJI Fly runs on the selected device.
    std::function<QCoro::Task<void>()> checkDjiFly;
    // True while the device missions are being loaded.
    std::function<bool()> missionsLoading;
};

// The device list and the selection: one refresh scans every transport at once and
// applies the answers in priority order (ADB, MTP, iOS), recognises one phone behind two
// connections, keeps or picks the selection, and in smart mode shows one connection per
// phone. Lives on the GUI thread; only one refresh runs at a time. The transports and
// prompts must outlive the controller; a refresh that finishes after the controller is
// gone changes nothing.
class DeviceController : public QObject {
    Q_OBJECT

public:
    DeviceController(TransportRegistry &transports, UserPrompts &prompts, LogSink log,
                     QObject *parent = nullptr);
    ~DeviceController() override;

    void setHooks(DeviceControllerHooks hooks);
    // One console line through the log sink.
    void logLine(const QString &message) const;
    void setClock(Clock clock);
    QDateTime now() const;

    // What the window shows.
    const QList<Device> &devices() const { return m_devices; }
    const std::optional<Device> &selectedDevice() const { return m_selected; }
    const MtpReadabilityMap &mtpReadabilityByKey() const { return m_verdicts; }
    bool smartMode() const { return m_smartMode; }
    bool isRefreshing() const { return m_refreshing; }
    // The selector's entries for the current mode, and the one standing for the selection
    // (nothing: show the hint).
    QList<Device> devicesForCurrentMode() const;
    std::optional<Device> dropdownSelectedDevice() const;
    // The selector text of an entry: the smart label in smart mode, the full one otherwise.
    QString selectorLabel(const Device &device) const;
    MtpUsbReadabilityIssue mtpReadabilityIssueFor(const Device &device) const;
    bool isReadableViaAdbOrMtp(const Device &device) const;
    bool isLikelySamePhysicalDevice(const Device &a, const Device &b) const;
    // The selection is an MTP device whose storage cannot be read (red indicator).
    bool selectedDeviceHasReadabilityIssue() const;
    int unchangedRefreshCount() const { return m_unchangedRefreshCount; }
    // What the last refresh saw but could not list, and what to do about it (the
    // transports' connectionHints), for the toolbar's indicator.
    const QStringList &connectionHints() const { return m_connectionHints; }

    // A re-check of an MTP device's readability (one entry; the next refresh replaces all).
    void setMtpReadabilityIssue(const Device &device, MtpUsbReadabilityIssue issue);
    void setSmartMode(bool smartMode);
    // Replaces the plain notice shown for the coded iOS errors (the Apple support dialogs
    // listen to iosSupportProblem instead).
    void setShowsPlainIosErrorPrompts(bool show) { m_plainIosErrorPrompts = show; }

    // Watcher bookkeeping: when the device set last changed (or the user was active), and
    // the device-list signature after the last refresh.
    QDateTime lastDeviceChangeAt() const { return m_lastDeviceChangeAt; }
    void markDeviceChangeNow();
    const QString &autoWatcherSignature() const { return m_autoWatcherSignature; }
    // Stores the signature of the current list (end of start-up).
    void storeAutoWatcherSignature();
    void resetUnchangedRefreshCount() { m_unchangedRefreshCount = 0; }
    // The watcher whose pause a manual refresh lifts (set by the watcher itself).
    void attachWatcher(UsbWatcher *watcher);

    // Rebuilds the list and the selection. Returns at once while another refresh runs.
    // An error of the selection steps leaves the previous state and propagates.
    QCoro::Task<void> refreshDevices();
    // The refresh button: counts rapid presses, refreshes, lifts the watcher's pause,
    // checks DJI Fly, and asks for a missions reload after two fruitless refreshes.
    QCoro::Task<void> onRefreshPressed();
    // A choice in the selector; ignored while a refresh runs.
    QCoro::Task<void> selectDevice(Device device);
    // The signature of what the transports report now, asked one after the other; a
    // transport that fails is left out.
    QCoro::Task<QString> buildConnectedDevicesSignatureFromTransports();
    // Missions were read through a "(generic)" MTP entry: drop the tag from its name.
    void promoteGenericMtpDeviceLabel(const Device &device);

public slots:
    // Fire-and-forget forms for the window (errors go to the diagnostics log).
    void requestRefresh();
    void pressRefresh();
    void chooseDevice(const velto::Device &device);

signals:
    // The list, the selection, a verdict or a label changed: redraw the toolbar.
    void devicesChanged();
    void refreshingChanged(bool refreshing);
    void smartModeChanged(bool smartMode);
    // The selection moved to another device: the selected device mission is void.
    void selectedDeviceMissionCleared();
    // Nothing is selected any more: empty the device missions.
    void deviceMissionsCleared();
    // Two manual refreshes in a row changed nothing: reload the selection's missions.
    void missionsReloadRequested(const velto::Device &device);
    // A scan raised IOS_AFC_WINDOWS_TOOLS_MISSING, IOS_AFC_SYSTEM_TOOLS_MISSING or
    // IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING (`code`), with the error's text.
    void iosSupportProblem(const QString &code, const QString &errorText);
    // connectionHints() changed (sent before devicesChanged).
    void connectionHintsChanged();

private:
    struct ScanResult {
        ConnectionType kind;
        QList<Device> devices;
        std::optional<QString> error;
        QStringList hints;
    };
    struct RefreshOutcome {
        QList<Device> devices;
        MtpReadabilityMap verdicts;
    };

    static QCoro::Task<ScanResult> scanTransport(ConnectionType kind, DeviceTransport *transport);
    QCoro::Task<QList<ScanResult>> runPriorityScans();
    void applyScanResult(const ScanResult &result, RefreshOutcome &outcome, QSet<QString> &seen);
    void reportScanError(ConnectionType kind, const QString &error);
    void updateConnectionHints(const QList<ScanResult> &results);
    void showIosErrorPrompt(const QString &code, const QString &errorText);
    void warnAboutRapidRefreshes();
    void tellTransportsAboutSelection();
    void startDjiFlyCheck();
    void setRefreshing(bool refreshing);
    void countUnchangedRefresh(bool hadDevices, const QString &signatureBefore);

    TransportRegistry &m_transports;
    UserPrompts &m_prompts;
    LogSink m_log;
    DeviceControllerHooks m_hooks;
    Clock m_clock = systemClock();

    QList<Device> m_devices;
    std::optional<Device> m_selected;
    MtpReadabilityMap m_verdicts;
    bool m_smartMode = true;
    bool m_refreshing = false;
    bool m_plainIosErrorPrompts = true;
    QStringList m_connectionHints;
    int m_unchangedRefreshCount = 0;
    RapidRefreshTracker m_rapidRefreshes;
    QDateTime m_lastDeviceChangeAt;
    QString m_autoWatcherSignature;
    QPointer<UsbWatcher> m_watcher;
};

} // namespace velto::app
