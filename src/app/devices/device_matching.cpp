/*
 * Builds string identities for devices, decides whether two connections lead to one phone, and
 * ranks connections so that one can be picked. The verdict map is indexed by deviceKey, and the
 * readability tests, the twin test and the ranking read it through mtpReadabilityIssueFor, so an
 * exact DJI RC gets the same answer in each. pickPreferredDevice sits on top and compares the
 * ranks. The list signature and its difference line form a separate path that works on stable
 * identities and ignores names and verdicts.
 */
#include "app/devices/device_matching.h"

#include "app/devices/device_naming.h"

#include <algorithm>

namespace velto::app {

QString deviceKey(const Device &device)
{
    return QStringLiteral("ConnectionType.") + connectionTypeName(device.connectionType) +
           QLatin1Char(':') + device.id;
}

QString deviceStableIdentity(const Device &device)
{
    return connectionTypeName(device.connectionType) + QLatin1Char('|') + device.id.trimmed();
}

QString deviceListSignature(const QList<Device> &devices)
{
    QStringList identities;
    identities.reserve(devices.size());
    for (const Device &device : devices)
        identities.append(deviceStableIdentity(device));
    // Sorting makes the signature independent of scan order, so the same devices found in another
    // order compare equal.
    identities.sort();
    return identities.join(QStringLiteral("||"));
}

QStringList signatureEntries(const QString &signature)
{
    QStringList entries;
    // An empty signature splits into one empty part, which the check below drops, so the result is
    // an empty list.
    for (const QString &part : signature.split(QStringLiteral("||"))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            entries.append(trimmed);
    }
    return entries;
}

QString signatureDifferenceLine(const QString &previous, const QString &live)
{
    const QStringList before = signatureEntries(previous);
    const QStringList after = signatureEntries(live);
    QStringList added;
    QStringList removed;
    // Compares by presence, not by count: "k|1||k|2" against "k|2||k|3" gives added=k|3 and
    // removed=k|1, while an entry listed twice on one side and once on the other is not reported.
    for (const QString &entry : after) {
        if (!before.contains(entry))
            added.append(entry);
    }
    for (const QString &entry : before) {
        if (!after.contains(entry))
            removed.append(entry);
    }
    added.sort();
    removed.sort();
    const auto side = [](const QStringList &list) {
        return list.isEmpty() ? QStringLiteral("-") : list.join(QStringLiteral(", "));
    };
    return QStringLiteral("[AUTO_USB] added=") + side(added) + QStringLiteral(" removed=") +
           side(removed);
}

MtpUsbReadabilityIssue mtpReadabilityIssueFor(const Device &device,
                                              const MtpReadabilityMap &verdicts)
{
    // Tested before the map, so a recorded `none` cannot make such a controller count as readable.
    if (isExactDjiRcMtp(device))
        return MtpUsbReadabilityIssue::djiRcUnsupported;
    return verdicts.value(deviceKey(device), MtpUsbReadabilityIssue::none);
}

bool isReadableViaAdbOrMtp(const Device &device, const MtpReadabilityMap &verdicts)
{
    if (device.connectionType == ConnectionType::adb)
        return true;
    return device.connectionType == ConnectionType::mtp &&
           mtpReadabilityIssueFor(device, verdicts) == MtpUsbReadabilityIssue::none;
}

bool normalizedNamesOverlap(const Device &a, const Device &b)
{
    const QString left = normalizeForDeviceMatch(a.name);
    const QString right = normalizeForDeviceMatch(b.name);
    // Every string contains the empty string, so without this check a nameless device would match
    // all others.
    if (left.isEmpty() || right.isEmpty())
        return false;
    return left.contains(right) || right.contains(left);
}

bool isLikelySamePhysicalDevice(const Device &a, const Device &b, const MtpReadabilityMap &verdicts)
{
    if (sameDevice(a, b))
        return true;
    const auto unreadableMtp = [&verdicts](const Device &device) {
        return device.connectionType == ConnectionType::mtp &&
               mtpReadabilityIssueFor(device, verdicts) != MtpUsbReadabilityIssue::none;
    };
    if (unreadableMtp(a) || unreadableMtp(b))
        return false;
    return normalizedNamesOverlap(a, b);
}

bool isLikelySamePhysicalDeviceIgnoringMtpReadability(const Device &a, const Device &b)
{
    return sameDevice(a, b) || normalizedNamesOverlap(a, b);
}

int smartConnectionRank(const Device &device, const MtpReadabilityMap &verdicts, bool smartMode)
{
    switch (device.connectionType) {
    case ConnectionType::iosAfc:
        return 0;
    case ConnectionType::adb:
        return smartMode ? 2 : 1;
    case ConnectionType::mtp:
        if (!smartMode)
            return 2;
        return mtpReadabilityIssueFor(device, verdicts) == MtpUsbReadabilityIssue::none ? 1 : 3;
    }
    return 3;
}

std::optional<Device> pickPreferredDevice(const QList<Device> &devices,
                                          const MtpReadabilityMap &verdicts, bool smartMode)
{
    std::optional<Device> best;
    int bestRank = 0;
    for (const Device &device : devices) {
        const int rank = smartConnectionRank(device, verdicts, smartMode);
        // The strict comparison keeps the earlier device on a tie: ranks 2, 1, 1 pick the second
        // device. `best` is tested first because bestRank starts at 0, which no rank can undercut.
        if (!best || rank < bestRank) {
            best = device;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace velto::app
