#include "app/transfers/dji_fly_check.h"

#include "app/devices/device_naming.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
#include "transports/adb/adb_transport.h"
#include "transports/transport_registry.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace velto::app {

namespace {

constexpr int kRecheckDelayMs = 1000;

QCoro::Task<void> waitOnLoop(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

DjiFlyCheck::DjiFlyCheck(TransportRegistry &transports, DeviceController &devices,
                         UserPrompts &prompts, LogSink log, QObject *parent)
    : QObject(parent)
    , m_transports(transports)
    , m_devices(devices)
    , m_prompts(prompts)
    , m_log(std::move(log))
    , m_delay(&waitOnLoop)
{
}

void DjiFlyCheck::log(const QString &line) const
{
    if (m_log)
        m_log(line);
}

AdbTransport *DjiFlyCheck::adbTransport() const
{
    return m_transports.transportAs<AdbTransport>(ConnectionType::adb);
}

AdbPeerResolution DjiFlyCheck::resolveAdbPeer(const Device &device, const QList<Device> &devices)
{
    if (device.connectionType == ConnectionType::adb)
        return {true, device.id};
    if (device.connectionType != ConnectionType::mtp)
        return {};
    const QString name = normalizeForDeviceMatch(device.name);
    QList<Device> candidates;
    for (const Device &entry : devices) {
        if (entry.connectionType != ConnectionType::adb)
            continue;
        const QString other = normalizeForDeviceMatch(entry.name);
        if (!other.isEmpty() && (other.contains(name) || name.contains(other)))
            candidates.append(entry);
    }
    if (candidates.size() != 1)
        return {};
    return {true, candidates.first().id};
}

AdbPeerResolution DjiFlyCheck::resolveAdbPeerForSelectedDevice(const Device &device) const
{
    return resolveAdbPeer(device, m_devices.devices());
}

void DjiFlyCheck::apply(DjiFlyCheckState state, std::optional<QString> serial)
{
    m_serial = std::move(serial);
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QCoro::Task<void> DjiFlyCheck::refreshDjiFlyCheckState()
{
    QPointer<DjiFlyCheck> self(this);
    const int generation = ++m_generation;
    const std::optional<Device> selected = m_devices.selectedDevice();
    if (!selected) {
        apply(DjiFlyCheckState::hidden, std::nullopt);
        co_return;
    }
    const AdbPeerResolution peer = resolveAdbPeerForSelectedDevice(*selected);
    AdbTransport *adb = adbTransport();
    if (!peer.found || !adb) {
        apply(DjiFlyCheckState::unknown, std::nullopt);
        co_return;
    }
    DjiFlyCheckState state = DjiFlyCheckState::unknown;
    std::optional<QString> serial;
    try {
        const bool open = co_await adb->isPackageOpen(peer.serial, kDjiFlyPackage);
        state = open ? DjiFlyCheckState::open : DjiFlyCheckState::hidden;
        serial = peer.serial;
    } catch (const std::exception &error) {
        if (self)
            log(QStringLiteral("DJI Fly state check failed on %1: %2")
                    .arg(peer.serial, errorText(error)));
    }
    if (!self || m_generation != generation)
        co_return;
    apply(state, serial);
}

QCoro::Task<void> DjiFlyCheck::showDjiFlyStateDialog()
{
    QPointer<DjiFlyCheck> self(this);
    if (!m_devices.selectedDevice())
        co_return;
    Prompt prompt;
    prompt.guardKey = QStringLiteral("djiFlyState");
    const PromptButton close{l10n::tr(QStringLiteral("close"))};
    if (m_state == DjiFlyCheckState::open) {
        prompt.title = l10n::tr(QStringLiteral("djiFlyOpen"));
        prompt.body = l10n::tr(QStringLiteral("djiFlyOpenBody"));
        prompt.icon = PromptIcon::warning;
        // Without a serial there is nobody to send the close command to: the action is
        // shown, but cannot be pressed.
        PromptButton closeApp{l10n::tr(QStringLiteral("closeDjiFly")), true};
        closeApp.enabled = m_serial.has_value();
        prompt.buttons = {close, closeApp};
    } else {
        prompt.title = l10n::tr(QStringLiteral("djiFlyUnknown"));
        prompt.body = l10n::tr(QStringLiteral("djiFlyUnknownBody"));
        prompt.icon = PromptIcon::info;
        prompt.buttons = {close};
    }
    const bool offersClose = prompt.buttons.size() == 2 && prompt.buttons[1].enabled;
    const int pressed = co_await m_prompts.ask(std::move(prompt));
    if (self && offersClose && pressed == 1)
        co_await forceStopDjiFly();
}

QCoro::Task<void> DjiFlyCheck::forceStopDjiFly()
{
    QPointer<DjiFlyCheck> self(this);
    AdbTransport *adb = adbTransport();
    if (!m_serial || !adb)
        co_return;
    const QString serial = *m_serial;
    try {
        co_await adb->forceStopPackage(serial, kDjiFlyPackage);
        if (!self)
            co_return;
        log(QStringLiteral("Requested DJI Fly close via ADB on %1.").arg(serial));
        m_prompts.notify(l10n::tr(QStringLiteral("djiFlyCloseSent")), NoticeKind::success, 2000);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        const QString text = errorText(error);
        log(QStringLiteral("DJI Fly close request failed on %1: %2").arg(serial, text));
        m_prompts.notify(l10n::tr(QStringLiteral("djiFlyCloseFailed"), {{"error", text}}),
                         NoticeKind::error, 3000);
    }
    const Delay delay = m_delay;
    co_await delay(kRecheckDelayMs);
    if (self)
        co_await refreshDjiFlyCheckState();
}

} // namespace velto::app
