#pragma once

// Why an iPhone cannot be reached: is one plugged in at all, and is Apple's USB driver
// package (Apple Mobile Device Support, which brings the usbmuxd service) installed?
// The questions are asked through Windows programs (powershell, sc, reg); where those do
// not exist the answers fall back as documented on each function.

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace velto {

struct AppleUsbCheckOptions {
    // Deadline of each powershell, sc and reg run.
    std::chrono::milliseconds deadline{15000};
    std::chrono::milliseconds killGrace{250};
    // Linux: the USB device folders, each with an "idVendor" file. Empty: not looked at.
    QString usbSysfsRoot = QStringLiteral("/sys/bus/usb/devices");
};

// The PowerShell command that prints the friendly name of the first present Plug and
// Play device that looks like an Apple one.
QString applePnpQueryCommand();

// Whether an Apple USB device (vendor id 05ac) appears below the sysfs root.
bool hasAppleUsbDeviceInSysfs(const QString &usbSysfsRoot);

// Whether an Apple device seems attached: sysfs says so, or the PowerShell Plug and
// Play query names an iPhone, iPad or Apple device. Any failure counts as "no".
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
