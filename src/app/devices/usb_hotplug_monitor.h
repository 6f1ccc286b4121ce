#pragma once

#include <QObject>

#include <memory>

namespace velto::app {

// USB devices added or removed, as the kernel reports them through udev (Linux built with
// libudev). Elsewhere start() fails and the watcher's polling alone notices changes.
class UsbHotplugMonitor : public QObject {
    Q_OBJECT

public:
    explicit UsbHotplugMonitor(QObject *parent = nullptr);
    ~UsbHotplugMonitor() override;

    // True when events will arrive; false when this build or system has no udev monitor.
    bool start();

signals:
    // One USB device appeared or vanished (events come in bursts: debounce them).
    void usbDevicesChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace velto::app
