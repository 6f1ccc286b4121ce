#pragma once

// Why an iPhone cannot be reached: is one plugged in at all, and is Apple's USB driver
// package (Apple Mobile Device Support, which brings the usbmuxd service) installed?
// On Windows the questions are asked through Windows programs (powershell, sc, reg);
// where those do not exist the answers fall back as documented on each function. On Linux
// sysfs answers the first and usbmuxd's socket the second.

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace velto {

struct AppleUsbCheckOptions {
    // Deadline of each powershell, sc and reg run.
    std::chrono::milliseconds deadline{15000};
    std::chrono::milliseconds killGrace{250};
    // Linux: the USB device folders, each with "idVendor" and "idProduct" files. Empty:
    // not looked at.
    QString usbSysfsRoot = QStringLiteral("/sys/bus/usb/devices");
    // Linux: usbmuxd's socket, present while the daemon runs.
    QString usbmuxdSocket = QStringLiteral("/var/run/usbmuxd");
};

// The PowerShell command that prints the friendly name of the first present Plug and
// Play device that looks like an Apple one.
QString applePnpQueryCommand();

// Whether USB ids (hexadecimal, any case) are an iPhone, iPad or iPod touch: Apple's
// vendor 05ac with a product 129x or 12ax, the ids usbmuxd's own udev rule starts the
// daemon for. Other Apple devices (keyboards, mice, displays) are not.
bool isIosUsbId(const QString &vendorId, const QString &productId);

// Whether such a device appears below the sysfs root.
bool hasIosUsbDeviceInSysfs(const QString &usbSysfsRoot);

// Whether an Apple device seems attached on Windows: the PowerShell Plug and Play query
// names an iPhone, iPad or Apple device. Any failure counts as "no".
QCoro::Task<bool> hasLikelyAppleUsbDeviceWindows(AppleUsbCheckOptions options);

enum class AppleSupportState {
    installed,
    missing,
    // Neither sc nor reg could be started: this system has no such package to ask about.
    unknown,
};

// Whether Apple Mobile Device Support is installed: its service is known to sc, or its
// uninstall entry is found by reg (64- and 32-bit views).
QCoro::Task<AppleSupportState> appleMobileDeviceSupportState(AppleUsbCheckOptions options);

// Raises IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING when an Apple device is attached
// and the driver package is known to be missing. `appleDeviceAttached` is the caller's
// answer of hasLikelyAppleUsbDeviceWindows, asked once.
QCoro::Task<void> throwIfWindowsAppleUsbPresentButSupportMissing(bool appleDeviceAttached,
                                                                 AppleUsbCheckOptions options);

} // namespace velto
