#pragma once

// Recognising one physical device behind several connections, and ranking connections.
// Everything here is a pure function of its arguments.

#include "app/devices/mtp_usb_readability_issue.h"
#include "core/device.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::app {

// Verdicts by device key.
using MtpReadabilityMap = QHash<QString, MtpUsbReadabilityIssue>;

// "ConnectionType.<kind>:<id>": indexes the verdicts and de-duplicates one scan.
QString deviceKey(const Device &device);
// "<kind>|<trimmed id>": survives a relabelling, so a selection is kept by it.
QString deviceStableIdentity(const Device &device);
// The stable identities, sorted, joined with "||"; empty for no devices.
QString deviceListSignature(const QList<Device> &devices);
// A signature's identities (split at "||", trimmed, empty ones dropped).
QStringList signatureEntries(const QString &signature);
// "[AUTO_USB] added=<a, b> removed=<c>" ("-" for an empty side), each side sorted.
QString signatureDifferenceLine(const QString &previous, const QString &live);

// The verdict of a device: an exact DJI RC over MTP is always `djiRcUnsupported`,
// otherwise the recorded one, or `none`.
MtpUsbReadabilityIssue mtpReadabilityIssueFor(const Device &device,
                                              const MtpReadabilityMap &verdicts);
// ADB devices, and MTP devices without a readability issue.
bool isReadableViaAdbOrMtp(const Device &device, const MtpReadabilityMap &verdicts);

// Same kind and id; otherwise, when neither is an unreadable MTP device, one normalised
// name contains the other (both non-empty).
bool isLikelySamePhysicalDevice(const Device &a, const Device &b,
                                const MtpReadabilityMap &verdicts);
// The same without the readability condition.
bool isLikelySamePhysicalDeviceIgnoringMtpReadability(const Device &a, const Device &b);
// Both normalised names non-empty and one contains the other.
bool normalizedNamesOverlap(const Device &a, const Device &b);

// Lower is better: smart mode prefers iOS, then readable MTP, then ADB, then unreadable
// MTP; manual mode prefers iOS, then ADB, then any MTP.
int smartConnectionRank(const Device &device, const MtpReadabilityMap &verdicts, bool smartMode);
// The first device with the lowest rank; nothing for an empty list.
std::optional<Device> pickPreferredDevice(const QList<Device> &devices,
                                          const MtpReadabilityMap &verdicts, bool smartMode);

} // namespace velto::app
