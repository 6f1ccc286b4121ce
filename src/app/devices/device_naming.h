#pragma once

// Names of discovered devices: the clean-up applied to every scan, the normalised form
// used to recognise one phone behind two connections, and the selector labels.

#include "core/device.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::app {

// Windows reports DJI controllers under vendor names ("DJI", "Katmai"): those become
// "DJI RC (undefined)" unless the name already says "rc". Trims the name only when it
// says "rc"; other names are returned unchanged.
Device humanizeUsbDeviceNameWithVendor(const Device &device);

// The clean-up every scanned device goes through: vendor humanising, then an MTP device
// reported under a "(generic)" name keeps the better name it had before, looked up first
// in `knownDevices`, then in `selectedDevice` (same id and kind).
Device normalizeDiscoveredDeviceLabel(const Device &device, const QList<Device> &knownDevices,
                                      const std::optional<Device> &selectedDevice);

// Lower-case letters and digits only, without "mtp ", "undefined" and "(generic)": two
// connections of one phone normalise to names of which one contains the other.
QString normalizeForDeviceMatch(const QString &name);

// Every "(generic)" (any case, with the blanks around it) replaced by one blank, runs of
// white space collapsed, trimmed.
QString removeGenericTag(const QString &name);

// An MTP device whose name, without "(generic)" and a leading "MTP ", is exactly "dji rc"
// (any case): controllers whose storage Windows cannot read.
bool isExactDjiRcMtp(const Device &device);

// Manual-mode selector text: "ADB - <name>", "MTP - <name>" (without the name's own
// "MTP " prefix) or "iOS - <name>".
QString deviceLabel(const Device &device);
// Smart-mode selector text: the bare name, or `unknownDevice` when nothing is left.
QString deviceSmartLabel(const Device &device);

// The name a device read through a "(generic)" MTP entry is shown with once its missions
// were read: every " (generic)" removed.
QString promotedGenericMtpName(const QString &name);

} // namespace velto::app
