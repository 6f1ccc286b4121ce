/*
 * Cleans up device names and derives from them the forms used for matching and display. A scanned
 * device passes through normalizeDiscoveredDeviceLabel, which humanises the vendor name and may
 * then restore an earlier name. The labels and the DJI RC test remove the "(generic)" tag before
 * they look for the "MTP " prefix, so blanks left by the tag cannot hide it.
 */
#include "app/devices/device_naming.h"

#include "l10n/app_localizations.h"

#include <QRegularExpression>

namespace velto::app {

namespace {

const QString kGeneric = QStringLiteral("(generic)");

const QRegularExpression &genericTagPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\s*\\(generic\\)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "MTP " at the start (compared in upper case) removed, the rest trimmed.
QString withoutMtpPrefix(const QString &name)
{
    if (name.toUpper().startsWith(QStringLiteral("MTP ")))
        return name.mid(4).trimmed();
    return name;
}

std::optional<Device> findSameDevice(const QList<Device> &devices, const Device &device)
{
    for (const Device &candidate : devices) {
        if (sameDevice(candidate, device))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

Device humanizeUsbDeviceNameWithVendor(const Device &device)
{
    const QString trimmed = device.name.trimmed();
    if (trimmed.isEmpty())
        return device;
    const QString lower = trimmed.toLower();
    // This test precedes the vendor test because "DJI RC 2" also contains "dji" and would
    // otherwise lose its model.
    if (lower.contains(QStringLiteral("rc")))
        return trimmed == device.name ? device : Device{device.id, trimmed, device.connectionType};
    if (lower.contains(QStringLiteral("dji")) || lower.contains(QStringLiteral("katmai")))
        return Device{device.id, QStringLiteral("DJI RC (undefined)"), device.connectionType};
    return device;
}

Device normalizeDiscoveredDeviceLabel(const Device &device, const QList<Device> &knownDevices,
                                      const std::optional<Device> &selectedDevice)
{
    Device cleaned = humanizeUsbDeviceNameWithVendor(device);
    if (cleaned.connectionType != ConnectionType::mtp || !cleaned.name.contains(kGeneric))
        return cleaned;
    // Humanising changes the name alone, so the lookup still finds the earlier record of the
    // device.
    std::optional<Device> earlier = findSameDevice(knownDevices, cleaned);
    if (!earlier && selectedDevice && sameDevice(*selectedDevice, cleaned))
        earlier = selectedDevice;
    if (earlier && !earlier->name.contains(kGeneric))
        cleaned.name = earlier->name;
    return cleaned;
}

QString normalizeForDeviceMatch(const QString &name)
{
    // Lower case comes first because the last pattern deletes anything outside a-z and 0-9. The
    // prefix and the tag go while blanks and brackets still mark them: "MTP Phone 7 (generic)"
    // becomes "phone 7 (generic)", then "phone 7", then "phone7".
    QString text = name.toLower().trimmed();
    if (text.startsWith(QStringLiteral("mtp ")))
        text = text.mid(4).trimmed();
    text.replace(QStringLiteral("undefined"), QStringLiteral(" "));
    text.replace(genericTagPattern(), QStringLiteral(" "));
    text = text.trimmed();
    static const QRegularExpression nonAlphanumeric(QStringLiteral("[^a-z0-9]+"));
    // A name without such letters or digits ends up empty, which normalizedNamesOverlap treats as
    // no match.
    text.remove(nonAlphanumeric);
    return text;
}

QString removeGenericTag(const QString &name)
{
    QString text = name;
    text.replace(genericTagPattern(), QStringLiteral(" "));
    return text.simplified();
}

bool isExactDjiRcMtp(const Device &device)
{
    if (device.connectionType != ConnectionType::mtp)
        return false;
    // "MTP DJI RC (Generic)" is reduced to "dji rc" and matches; "DJI RC 2" and "DJI RC
    // (undefined)" do not.
    return withoutMtpPrefix(removeGenericTag(device.name).trimmed()).toLower() ==
           QStringLiteral("dji rc");
}

QString deviceLabel(const Device &device)
{
    QString name = removeGenericTag(device.name);
    if (device.connectionType == ConnectionType::mtp)
        name = withoutMtpPrefix(name).trimmed();
    return connectionTypeLabel(device.connectionType) + QStringLiteral(" - ") + name;
}

QString deviceSmartLabel(const Device &device)
{
    QString name = withoutMtpPrefix(removeGenericTag(device.name).trimmed());
    if (name.isEmpty())
        return l10n::tr(QStringLiteral("unknownDevice"));
    return name;
}

QString promotedGenericMtpName(const QString &name)
{
    QString promoted = name;
    // The leading blank is part of the text removed, so a name that is just "(generic)" stays as
    // it is.
    promoted.remove(QStringLiteral(" (generic)"));
    return promoted;
}

} // namespace velto::app
