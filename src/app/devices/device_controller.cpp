#include "app/devices/device_controller.h"

#include "app/apple_support/ios_support_guard.h"
#include "app/devices/device_naming.h"
#include "app/devices/device_selection.h"
#include "app/devices/usb_watcher.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "transports/transport_registry.h"

#include <QSet>

#include <vector>

namespace velto::app {

namespace {

const QList<ConnectionType> kPriorityKinds = {ConnectionType::adb, ConnectionType::mtp,
                                              ConnectionType::iosAfc};

constexpr int kNoticeDurationMs = 2500;

QCoro::Task<void> askWithoutWaiting(UserPrompts *prompts, Prompt prompt)
{
    co_await prompts->ask(std::move(prompt));
}

QCoro::Task<void> awaitLater(QCoro::Task<void> task)
{
    co_await std::move(task);
}

} // namespace

DeviceController::DeviceController(TransportRegistry &transports, UserPrompts &prompts, LogSink log,
                                   QObject *parent)
    : QObject(parent)
    , m_transports(transports)
    , m_prompts(prompts)
    , m_log(std::move(log))
    , m_lastDeviceChangeAt(m_clock())
{
    // Nothing is selected yet, so the ADB server may shut down when idle.
    tellTransportsAboutSelection();
}

DeviceController::~DeviceController() = default;

void DeviceController::setHooks(DeviceControllerHooks hooks)
{
    m_hooks = std::move(hooks);
}

void DeviceController::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_lastDeviceChangeAt = m_clock();
}

QDateTime DeviceController::now() const
{
    return m_clock();
}

QList<Device> DeviceController::devicesForCurrentMode() const
{
    return app::devicesForCurrentMode(m_devices, m_verdicts, m_smartMode);
}

std::optional<Device> DeviceController::dropdownSelectedDevice() const
{
    return app::dropdownSelectedDevice(devicesForCurrentMode(), m_selected, m_verdicts,
                                       m_smartMode);
}

QString DeviceController::selectorLabel(const Device &device) const
{
    return m_smartMode ? deviceSmartLabel(device) : deviceLabel(device);
}

MtpUsbReadabilityIssue DeviceController::mtpReadabilityIssueFor(const Device &device) const
{
    return app::mtpReadabilityIssueFor(device, m_verdicts);
}

bool DeviceController::isReadableViaAdbOrMtp(const Device &device) const
{
    return app::isReadableViaAdbOrMtp(device, m_verdicts);
}

bool DeviceController::isLikelySamePhysicalDevice(const Device &a, const Device &b) const
{
    return app::isLikelySamePhysicalDevice(a, b, m_verdicts);
}

bool DeviceController::selectedDeviceHasReadabilityIssue() const
{
    return m_selected && m_selected->connectionType == ConnectionType::mtp &&
           mtpReadabilityIssueFor(*m_selected) != MtpUsbReadabilityIssue::none;
}

void DeviceController::setMtpReadabilityIssue(const Device &device, MtpUsbReadabilityIssue issue)
{
    m_verdicts.insert(deviceKey(device), issue);
    emit devicesChanged();
}

void DeviceController::setSmartMode(bool smartMode)
{
    if (m_smartMode == smartMode)
        return;
    m_smartMode = smartMode;
    emit smartModeChanged(smartMode);
    emit devicesChanged();
}

void DeviceController::markDeviceChangeNow()
{
    m_lastDeviceChangeAt = m_clock();
}

void DeviceController::storeAutoWatcherSignature()
{
    m_autoWatcherSignature = deviceListSignature(m_devices);
}

void DeviceController::attachWatcher(UsbWatcher *watcher)
{
    m_watcher = watcher;
}

void DeviceController::requestRefresh()
{
    runDetached(refreshDevices(), QStringLiteral("device refresh"));
}

void DeviceController::pressRefresh()
{
    runDetached(onRefreshPressed(), QStringLiteral("refresh button"));
}

void DeviceController::chooseDevice(const Device &device)
{
    runDetached(selectDevice(device), QStringLiteral("device choice"));
}

void DeviceController::logLine(const QString &message) const
{
    if (m_log)
        m_log(message);
}

void DeviceController::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged(refreshing);
}

QCoro::Task<DeviceController::ScanResult>
DeviceController::scanTransport(ConnectionType kind, DeviceTransport *transport)
{
    ScanResult result{kind, {}, std::nullopt, {}};
    try {
        result.devices = co_await transport->getConnectedDevices();
        result.hints = transport->connectionHints();
    } catch (...) {
        result.devices.clear();
        result.error = errorText(std::current_exception());
    }
    co_return result;
}

QCoro::Task<QList<DeviceController::ScanResult>> DeviceController::runPriorityScans()
{
    // Every scan starts before any is awaited, so a slow transport (PowerShell, a tool
    // near its deadline) costs its own time only once.
    QList<ConnectionType> kinds;
    std::vector<QCoro::Task<ScanResult>> scans;
    for (ConnectionType kind : kPriorityKinds) {
        DeviceTransport *transport = m_transports.transportFor(kind);
        if (!transport)
            continue;
        logLine(QStringLiteral("Starting %1 device scan...").arg(connectionTypeLabel(kind)));
        kinds.append(kind);
        scans.push_back(scanTransport(kind, transport));
    }
    if (kinds.size() > 1) {
        QStringList labels;
        for (ConnectionType kind : kinds)
            labels.append(connectionTypeLabel(kind));
        logLine(QStringLiteral("Priority device scans running in parallel: ") +
                labels.join(QStringLiteral(" -> ")) + QStringLiteral("."));
    }
    QList<ScanResult> results;
    for (auto &scan : scans)
        results.append(co_await std::move(scan));
    co_return results;
}

void DeviceController::applyScanResult(const ScanResult &result, RefreshOutcome &outcome,
                                       QSet<QString> &seen)
{
    if (result.error) {
        reportScanError(result.kind, *result.error);
        return;
    }
    for (const Device &found : result.devices) {
        const Device device = normalizeDiscoveredDeviceLabel(found, m_devices, m_selected);
        const QString key = deviceKey(device);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        outcome.devices.append(device);
        if (device.connectionType != ConnectionType::mtp)
            continue;
        if (isExactDjiRcMtp(device))
            outcome.verdicts.insert(key, MtpUsbReadabilityIssue::djiRcUnsupported);
        else if (found.name.contains(QStringLiteral("(generic)")))
            outcome.verdicts.insert(key, MtpUsbReadabilityIssue::likelyNotFileTransfer);
    }
    logLine(QStringLiteral("%1 devices found: %2.")
                .arg(connectionTypeLabel(result.kind))
                .arg(result.devices.size()));
}

void DeviceController::reportScanError(ConnectionType kind, const QString &error)
{
    logLine(QStringLiteral("%1 device scan error: %2").arg(connectionTypeLabel(kind), error));
    if (kind == ConnectionType::adb && error.contains(QStringLiteral("Operation not permitted")))
        logLine(QStringLiteral("Hint: on macOS this usually means app sandbox blocks ADB "
                               "subprocesses."));
    if (kind != ConnectionType::iosAfc)
        return;
    for (const char *code : {codes::iosAfcAppleMobileDeviceSupportMissing,
                             codes::iosAfcWindowsToolsMissing, codes::iosAfcSystemToolsMissing}) {
        if (errorTextContainsCode(error, code)) {
            emit iosSupportProblem(QString::fromLatin1(code), error);
            if (m_plainIosErrorPrompts)
                showIosErrorPrompt(QString::fromLatin1(code), error);
            return;
        }
    }
}

void DeviceController::updateConnectionHints(const QList<ScanResult> &results)
{
    QStringList hints;
    for (const ScanResult &result : results) {
        for (const QString &hint : result.hints) {
            if (!hints.contains(hint))
                hints << hint;
        }
    }
    if (hints == m_connectionHints)
        return;
    // Logged once when it appears, not on every automatic refresh.
    for (const QString &hint : std::as_const(hints)) {
        if (!m_connectionHints.contains(hint))
            logLine(QStringLiteral("Hint: ") + hint);
    }
    m_connectionHints = hints;
    emit connectionHintsChanged();
}

void DeviceController::showIosErrorPrompt(const QString &code, const QString &errorText)
{
    const bool toolsMissing = code == QLatin1String(codes::iosAfcWindowsToolsMissing) ||
                              code == QLatin1String(codes::iosAfcSystemToolsMissing);
    Prompt prompt;
    prompt.guardKey = iosSupportGuard();
    prompt.title = l10n::tr(toolsMissing ? QStringLiteral("iphoneAfcToolsMissing")
                                         : QStringLiteral("appleSupportMissingTitle"));
    prompt.body = errorText;
    prompt.icon = PromptIcon::error;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("close")), true}};
    runDetached(askWithoutWaiting(&m_prompts, prompt), QStringLiteral("iOS error notice"));
}

QCoro::Task<void> DeviceController::refreshDevices()
{
    if (m_refreshing)
        co_return;
    if (m_transports.kinds().isEmpty()) {
        logLine(QStringLiteral("No transport configured."));
        co_return;
    }
    QPointer<DeviceController> self(this);
    setRefreshing(true);
    logLine(QStringLiteral("Refreshing connected devices..."));
    const std::optional<Device> previous = m_selected;
    const bool previousWasUnreadableMtp = selectedDeviceHasReadabilityIssue();

    try {
        const QList<ScanResult> results = co_await runPriorityScans();
        if (!self)
            co_return;
        RefreshOutcome outcome;
        QSet<QString> seen;
        for (const ScanResult &result : results)
            applyScanResult(result, outcome, seen);
        updateConnectionHints(results);

        const SelectionInput input{outcome.devices, outcome.verdicts, previous,
                                   previousWasUnreadableMtp, m_smartMode};
        const std::optional<Device> chosen = chooseSelection(input);
        const bool unchanged = isSelectionUnchanged(previous, chosen);

        m_devices = outcome.devices;
        m_selected = chosen;
        m_verdicts = outcome.verdicts;
        if (!unchanged)
            emit selectedDeviceMissionCleared();
        emit devicesChanged();

        const QString signature = deviceListSignature(m_devices);
        if (signature != m_autoWatcherSignature)
            markDeviceChangeNow();
        m_autoWatcherSignature = signature;

        tellTransportsAboutSelection();
        startDjiFlyCheck();
        logLine(QStringLiteral("Total devices found: %1.").arg(m_devices.size()));

        if (!m_selected) {
            emit deviceMissionsCleared();
        } else if (unchanged) {
            logLine(QStringLiteral("Selected device unchanged. Mission refresh skipped."));
        } else if (m_hooks.loadMissions) {
            co_await m_hooks.loadMissions(*m_selected);
            if (!self)
                co_return;
        }
    } catch (...) {
        if (self)
            setRefreshing(false);
        throw;
    }
    setRefreshing(false);
}

void DeviceController::tellTransportsAboutSelection()
{
    for (ConnectionType kind : m_transports.kinds())
        m_transports.transportFor(kind)->noteSelectedDevice(m_selected);
}

void DeviceController::startDjiFlyCheck()
{
    if (m_hooks.checkDjiFly)
        runDetached(awaitLater(m_hooks.checkDjiFly()), QStringLiteral("DJI Fly check"));
}

QCoro::Task<void> DeviceController::onRefreshPressed()
{
    if (m_refreshing)
        co_return;
    QPointer<DeviceController> self(this);
    const bool hadDevices = !m_devices.isEmpty();
    const QString signatureBefore = deviceListSignature(m_devices);
    if (m_rapidRefreshes.recordPress(m_clock()))
        warnAboutRapidRefreshes();

    co_await refreshDevices();
    if (!self)
        co_return;
    if (m_watcher && m_watcher->resumeAfterManualRefresh() && m_smartMode)
        m_prompts.notify(l10n::tr(QStringLiteral("autoRefreshRestarted")), NoticeKind::info,
                         kNoticeDurationMs);
    if (m_hooks.checkDjiFly) {
        co_await m_hooks.checkDjiFly();
        if (!self)
            co_return;
    }
    countUnchangedRefresh(hadDevices, signatureBefore);
}

void DeviceController::countUnchangedRefresh(bool hadDevices, const QString &signatureBefore)
{
    if (!hadDevices || deviceListSignature(m_devices) != signatureBefore) {
        m_unchangedRefreshCount = 0;
        return;
    }
    ++m_unchangedRefreshCount;
    logLine(
        QStringLiteral("Device list unchanged after refresh (%1/2).").arg(m_unchangedRefreshCount));
    if (m_unchangedRefreshCount <= 1)
        return;
    m_unchangedRefreshCount = 0;
    const bool missionsLoading = m_hooks.missionsLoading && m_hooks.missionsLoading();
    if (m_selected && !missionsLoading) {
        logLine(QStringLiteral(
            "Device list unchanged for 2 consecutive refreshes. Refreshing missions."));
        emit missionsReloadRequested(*m_selected);
    }
}

void DeviceController::warnAboutRapidRefreshes()
{
    logLine(QStringLiteral("Frequent refresh detected. MTP can fail if Google Drive or Apple "
                           "Preview is using USB resources."));
    Prompt prompt;
    prompt.guardKey = QStringLiteral("deviceNotFound");
    prompt.title = l10n::tr(QStringLiteral("deviceNotFoundTitle"));
    prompt.body = l10n::tr(QStringLiteral("deviceNotFoundBody"));
    prompt.icon = PromptIcon::info;
    prompt.widthPx = 520;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("close")), true}};
    runDetached(askWithoutWaiting(&m_prompts, prompt), QStringLiteral("rapid refresh warning"));
}

QCoro::Task<void> DeviceController::selectDevice(Device device)
{
    if (m_refreshing || (m_selected && sameDevice(*m_selected, device)))
        co_return;
    m_selected = device;
    emit selectedDeviceMissionCleared();
    emit devicesChanged();
    tellTransportsAboutSelection();
    startDjiFlyCheck();
    if (m_hooks.loadMissions)
        co_await m_hooks.loadMissions(device);
}

QCoro::Task<QString> DeviceController::buildConnectedDevicesSignatureFromTransports()
{
    // The transports belong to the registry, which outlives this controller; only the
    // registry's list is read before the first suspension.
    QList<DeviceTransport *> transports;
    for (ConnectionType kind : m_transports.kinds())
        transports.append(m_transports.transportFor(kind));
    QList<Device> devices;
    for (DeviceTransport *transport : transports) {
        try {
            devices.append(co_await transport->getConnectedDevices());
        } catch (...) {
            // A failing transport's devices are simply missing; if it had devices, that
            // is a change and the full refresh reports the error.
        }
    }
    const QString signature = deviceListSignature(devices);
    co_return signature;
}

void DeviceController::promoteGenericMtpDeviceLabel(const Device &device)
{
    if (device.connectionType != ConnectionType::mtp ||
        !device.name.contains(QStringLiteral("(generic)")))
        return;
    const QString promoted = promotedGenericMtpName(device.name);
    if (promoted == device.name)
        return;
    for (Device &entry : m_devices) {
        if (sameDevice(entry, device))
            entry = Device{entry.id, promoted, entry.connectionType};
    }
    if (m_selected && sameDevice(*m_selected, device))
        m_selected = Device{m_selected->id, promoted, m_selected->connectionType};
    emit devicesChanged();
}

} // namespace velto::app
