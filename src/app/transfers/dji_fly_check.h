#pragma once

#include "app/devices/device_controller.h"
#include "app/transfers/dji_fly_check_state.h"
#include "core/device.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {
class AdbTransport;
class TransportRegistry;
} // namespace velto

namespace velto::app {

class UserPrompts;

// The ADB serial that reaches the same phone as a device, when there is exactly one.
struct AdbPeerResolution {
    bool found = false;
    QString serial;
};

// Whether DJI Fly runs on the selected device, for the toolbar's indicator: asked over ADB
// (an MTP device through its ADB twin), the newest check deciding; the indicator's dialog
// offers to close DJI Fly. The registry, device controller and prompts must outlive this.
class DjiFlyCheck : public QObject {
    Q_OBJECT
public:
    static inline const QString kDjiFlyPackage = QStringLiteral("dji.go.v5");
    // Waits the given milliseconds on the event loop (tests answer at once).
    using Delay = std::function<QCoro::Task<void>(int ms)>;

    DjiFlyCheck(TransportRegistry &transports, DeviceController &devices, UserPrompts &prompts,
                LogSink log, QObject *parent = nullptr);

    void setDelay(Delay delay) { m_delay = std::move(delay); }

    DjiFlyCheckState state() const { return m_state; }
    // The serial the last check reached DJI Fly's phone by; none when it found no ADB path.
    std::optional<QString> serial() const { return m_serial; }
    int generation() const { return m_generation; }

    // An ADB device is its own peer, an iOS device has none, an MTP device has the one ADB
    // entry of `devices` whose normalised name contains, or is contained in, its own.
    static AdbPeerResolution resolveAdbPeer(const Device &device, const QList<Device> &devices);
    AdbPeerResolution resolveAdbPeerForSelectedDevice(const Device &device) const;

    // Recomputes the state for the selected device; a newer check makes this one's answer void.
    QCoro::Task<void> refreshDjiFlyCheckState();
    // The indicator's dialog; with DJI Fly open it can close it.
    QCoro::Task<void> showDjiFlyStateDialog();
    QCoro::Task<void> forceStopDjiFly();

signals:
    void stateChanged(velto::app::DjiFlyCheckState state);

private:
    AdbTransport *adbTransport() const;
    void apply(DjiFlyCheckState state, std::optional<QString> serial);
    void log(const QString &line) const;

    TransportRegistry &m_transports;
    DeviceController &m_devices;
    UserPrompts &m_prompts;
    LogSink m_log;
    Delay m_delay;
    DjiFlyCheckState m_state = DjiFlyCheckState::hidden;
    std::optional<QString> m_serial;
    int m_generation = 0;
};

} // namespace velto::app
