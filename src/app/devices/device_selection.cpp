/*
 * Decides which device is selected after a refresh and which entries the selector lists.
 * chooseSelection starts from the previous selection or the preferred device and lets later steps
 * replace it, so the order of those steps matters. devicesForCurrentMode hides redundant
 * connections in smart mode, and dropdownSelectedDevice maps a selection to an entry of that
 * shortened list. Searches return the first match in list order, and MTP readability is judged
 * from the verdicts passed in.
 */
#include "app/devices/device_selection.h"

#include "app/devices/device_naming.h"

namespace velto::app {

namespace {

bool isUnreadableMtp(const Device &device, const MtpReadabilityMap &verdicts)
{
    return device.connectionType == ConnectionType::mtp &&
           mtpReadabilityIssueFor(device, verdicts) != MtpUsbReadabilityIssue::none;
}

// Not the opposite of isUnreadableMtp: both are false for ADB and iOS devices.
bool isReadableMtp(const Device &device, const MtpReadabilityMap &verdicts)
{
    return device.connectionType == ConnectionType::mtp &&
           mtpReadabilityIssueFor(device, verdicts) == MtpUsbReadabilityIssue::none;
}

template <typename Predicate>
std::optional<Device> firstMatching(const QList<Device> &devices, Predicate predicate)
{
    for (const Device &device : devices) {
        if (predicate(device))
            return device;
    }
    return std::nullopt;
}

// Returns the record from the new list, not the previous one, so a name changed by the refresh is
// picked up.
std::optional<Device> keptSelection(const SelectionInput &input)
{
    if (!input.previous)
        return std::nullopt;
    const QString identity = deviceStableIdentity(*input.previous);
    return firstMatching(input.devices, [&identity](const Device &device) {
        return deviceStableIdentity(device) == identity;
    });
}

// A phone reached over ADB and readable over MTP is shown through its MTP connection.
std::optional<Device> readableMtpTwinOfAdb(const Device &adb, const SelectionInput &input)
{
    const QString adbName = normalizeForDeviceMatch(adb.name);
    // `contains` is true for an empty string, so an empty name on either side must be ruled out
    // before the comparison.
    if (adbName.isEmpty())
        return std::nullopt;
    return firstMatching(input.devices, [&](const Device &device) {
        if (!isReadableMtp(device, input.verdicts))
            return false;
        const QString mtpName = normalizeForDeviceMatch(device.name);
        return !mtpName.isEmpty() && (mtpName.contains(adbName) || adbName.contains(mtpName));
    });
}

std::optional<Device> adbStandInForUnreadableMtp(const Device &mtp, const SelectionInput &input)
{
    const auto isAdb = [](const Device &device) {
        return device.connectionType == ConnectionType::adb;
    };
    if (auto twin = firstMatching(input.devices, [&](const Device &device) {
            return isAdb(device) && isLikelySamePhysicalDeviceIgnoringMtpReadability(device, mtp);
        }))
        return twin;
    return firstMatching(input.devices, isAdb);
}

std::optional<Device> readableReplacementFor(const Device &previous, const SelectionInput &input)
{
    // iOS devices do not pass this test, so they are not candidates here.
    QList<Device> readable;
    for (const Device &device : input.devices) {
        if (isReadableViaAdbOrMtp(device, input.verdicts))
            readable.append(device);
    }
    if (readable.isEmpty())
        return std::nullopt;
    // A connection of the same phone goes before a better-ranked one of another phone. The variant
    // without verdicts is needed because the other one refuses a name match while `previous` is
    // still judged unreadable.
    if (auto twin = firstMatching(readable, [&previous](const Device &device) {
            return isLikelySamePhysicalDeviceIgnoringMtpReadability(device, previous);
        }))
        return twin;
    return pickPreferredDevice(readable, input.verdicts, input.smartMode);
}

} // namespace

std::optional<Device> chooseSelection(const SelectionInput &input)
{
    const std::optional<Device> preferred =
        pickPreferredDevice(input.devices, input.verdicts, input.smartMode);
    std::optional<Device> chosen = keptSelection(input);
    if (!chosen)
        chosen = preferred; // the first entry when there is one, else nothing

    // Lower is better, and the strict comparison leaves the kept selection alone on a tie: of two
    // ADB devices, both rank 2, the chosen one stays, while a readable MTP device at rank 1
    // displaces it. Names play no part in this step.
    if (input.smartMode && chosen && preferred &&
        smartConnectionRank(*preferred, input.verdicts, true) <
            smartConnectionRank(*chosen, input.verdicts, true))
        chosen = preferred;

    if (input.smartMode && chosen && chosen->connectionType == ConnectionType::adb) {
        if (auto twin = readableMtpTwinOfAdb(*chosen, input))
            chosen = twin;
    }

    if (input.smartMode && chosen && isUnreadableMtp(*chosen, input.verdicts)) {
        if (auto standIn = adbStandInForUnreadableMtp(*chosen, input))
            chosen = standIn;
    }

    // Runs in both modes and comes last, so it judges the final choice. In manual mode an
    // unreadable MTP selection is kept by its identity above, and this step moves it to a readable
    // connection. With none listed, the choice stays as it was.
    if (input.previous && input.previousWasUnreadableMtp &&
        (!chosen || !isReadableViaAdbOrMtp(*chosen, input.verdicts))) {
        if (auto replacement = readableReplacementFor(*input.previous, input))
            chosen = replacement;
    }
    return chosen;
}

// Two empty selections give false, because both must exist.
bool isSelectionUnchanged(const std::optional<Device> &previous,
                          const std::optional<Device> &chosen)
{
    return previous && chosen && deviceStableIdentity(*previous) == deviceStableIdentity(*chosen);
}

QList<Device> devicesForCurrentMode(const QList<Device> &devices, const MtpReadabilityMap &verdicts,
                                    bool smartMode)
{
    if (!smartMode)
        return devices;
    // The totals must be known before filtering, because the lone-pair rule depends on the whole
    // list.
    int adbCount = 0;
    int unreadableMtpCount = 0;
    for (const Device &device : devices) {
        if (device.connectionType == ConnectionType::adb)
            ++adbCount;
        if (isUnreadableMtp(device, verdicts))
            ++unreadableMtpCount;
    }
    // Names of one phone over ADB and over an unreadable MTP connection often share
    // nothing, so a lone pair counts as one phone.
    const bool loneAdbWithLoneUnreadableMtp = adbCount == 1 && unreadableMtpCount == 1;

    QList<Device> shown;
    for (const Device &device : devices) {
        if (device.connectionType == ConnectionType::adb) {
            // Twins are searched in the full list, not in `shown`, so the order of entries does
            // not affect what is hidden. A readable MTP entry is not filtered, so the twin that
            // hides an ADB entry is itself shown.
            const bool readableTwin =
                firstMatching(devices, [&](const Device &other) {
                    return isReadableMtp(other, verdicts) &&
                           isLikelySamePhysicalDevice(device, other, verdicts);
                }).has_value();
            if (readableTwin)
                continue;
        } else if (isUnreadableMtp(device, verdicts)) {
            // The test with verdicts would refuse a name match for an unreadable MTP device, so
            // the variant without them is used.
            const bool adbTwin =
                firstMatching(devices, [&](const Device &other) {
                    return other.connectionType == ConnectionType::adb &&
                           isLikelySamePhysicalDeviceIgnoringMtpReadability(device, other);
                }).has_value();
            if (adbTwin || loneAdbWithLoneUnreadableMtp)
                continue;
        }
        shown.append(device);
    }
    return shown;
}

std::optional<Device> dropdownSelectedDevice(const QList<Device> &modeDevices,
                                             const std::optional<Device> &selected,
                                             const MtpReadabilityMap &verdicts, bool smartMode)
{
    if (!selected)
        return std::nullopt;
    if (auto listed = firstMatching(modeDevices, [&selected](const Device &device) {
            return sameDevice(device, *selected);
        }))
        return listed;
    if (!smartMode)
        return std::nullopt;
    // Mirrors the filter in devicesForCurrentMode: a hidden ADB entry is represented by a readable
    // MTP twin.
    if (selected->connectionType == ConnectionType::adb) {
        return firstMatching(modeDevices, [&](const Device &device) {
            return isReadableMtp(device, verdicts) &&
                   isLikelySamePhysicalDevice(*selected, device, verdicts);
        });
    }
    if (isUnreadableMtp(*selected, verdicts)) {
        return firstMatching(modeDevices, [&](const Device &device) {
            return device.connectionType == ConnectionType::adb &&
                   isLikelySamePhysicalDeviceIgnoringMtpReadability(*selected, device);
        });
    }
    // Readable MTP and iOS devices have no twin rule, so an unlisted one gives nothing.
    return std::nullopt;
}

} // namespace velto::app
