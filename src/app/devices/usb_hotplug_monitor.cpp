#include "app/devices/usb_hotplug_monitor.h"

#ifdef VELTO_HAVE_LIBUDEV
#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>
#endif

namespace velto::app {

#ifdef VELTO_HAVE_LIBUDEV

struct UsbHotplugMonitor::Impl {
    udev *context = nullptr;
    udev_monitor *monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Impl()
    {
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }
};

UsbHotplugMonitor::UsbHotplugMonitor(QObject *parent)
    : QObject(parent)
    , m_impl(std::make_unique<Impl>())
{
}

UsbHotplugMonitor::~UsbHotplugMonitor() = default;

bool UsbHotplugMonitor::start()
{
    if (m_impl->notifier)
        return true;
    m_impl->context = udev_new();
    if (!m_impl->context)
        return false;
    // The "udev" source reports a device after its rules ran (permissions set), which is
    // when adb and MTP can open it.
    m_impl->monitor = udev_monitor_new_from_netlink(m_impl->context, "udev");
    if (!m_impl->monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(m_impl->monitor, "usb", "usb_device") < 0 ||
        udev_monitor_enable_receiving(m_impl->monitor) < 0)
        return false;
    const int fd = udev_monitor_get_fd(m_impl->monitor);
    if (fd < 0)
        return false;
    m_impl->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_impl->notifier.get(), &QSocketNotifier::activated, this, [this] {
        // Drain what is queued; only additions and removals matter.
        bool changed = false;
        while (udev_device *device = udev_monitor_receive_device(m_impl->monitor)) {
            const char *action = udev_device_get_action(device);
            if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0))
                changed = true;
            udev_device_unref(device);
        }
        if (changed)
            emit usbDevicesChanged();
    });
    return true;
}

#else

struct UsbHotplugMonitor::Impl {};

UsbHotplugMonitor::UsbHotplugMonitor(QObject *parent)
    : QObject(parent)
{
}

UsbHotplugMonitor::~UsbHotplugMonitor() = default;

bool UsbHotplugMonitor::start()
{
    return false;
}

#endif

} // namespace velto::app
