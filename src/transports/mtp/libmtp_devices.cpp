#include "transports/mtp/libmtp_devices.h"

#include "transports/mtp/mtp_device_id.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace velto::mtp {

namespace {

// The host part of a GVFS MTP mount folder name, URL-decoded; empty for other folders.
QString gvfsMtpHost(const QString &root)
{
    const QString label = labelForRoot(root);
    const QLatin1String prefix("mtp:host=");
    if (!label.startsWith(prefix))
        return {};
    return QUrl::fromPercentEncoding(label.mid(prefix.size()).toUtf8());
}

} // namespace

std::optional<QList<LibmtpAttached>> parseCourierDevicesOutput(const QByteArray &standardOutput)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(standardOutput.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<LibmtpAttached> devices;
    const QJsonArray elements = document.array();
    for (const QJsonValue element : elements) {
        const QJsonObject object = element.toObject();
        LibmtpAttached device;
        device.location = object.value(QStringLiteral("location")).toString();
        if (device.location.isEmpty())
            continue;
        device.vendorId = object.value(QStringLiteral("vendorId")).toString();
        device.productId = object.value(QStringLiteral("productId")).toString();
        device.vendor = object.value(QStringLiteral("vendor")).toString();
        device.product = object.value(QStringLiteral("product")).toString();
        device.serial = object.value(QStringLiteral("serial")).toString();
        device.friendlyName = object.value(QStringLiteral("friendlyName")).toString();
        const QJsonArray storages = object.value(QStringLiteral("storages")).toArray();
        for (const QJsonValue storage : storages)
            device.storages << storage.toString();
        device.opened = object.value(QStringLiteral("opened")).toBool();
        devices << device;
    }
    return devices;
}

bool servedByGvfsMount(const LibmtpAttached &device, const QStringList &mountRoots)
{
    const QStringList location = device.location.split(QLatin1Char('/'));
    QString usbTag;
    if (location.size() == 2) {
        usbTag = QStringLiteral("usb:%1,%2")
                     .arg(location[0].toInt(), 3, 10, QLatin1Char('0'))
                     .arg(location[1].toInt(), 3, 10, QLatin1Char('0'));
    }
    for (const QString &root : mountRoots) {
        const QString host = gvfsMtpHost(root);
        if (host.isEmpty())
            continue;
        if (!device.serial.isEmpty() && host.endsWith(device.serial))
            return true;
        if (!usbTag.isEmpty() && host.contains(usbTag))
            return true;
    }
    return false;
}

QString courierDevicePathFor(const LibmtpAttached &device)
{
    return device.serial.isEmpty() ? device.location : device.serial;
}

QString libmtpDeviceName(const LibmtpAttached &device)
{
    QString name = device.friendlyName.trimmed();
    if (name.isEmpty())
        name = (device.vendor + QLatin1Char(' ') + device.product).trimmed();
    if (name.isEmpty())
        name = device.location;
    return QStringLiteral("MTP ") + name;
}

QString heldDeviceHint(const LibmtpAttached &device)
{
    QString what = (device.vendor + QLatin1Char(' ') + device.product).trimmed();
    if (what.isEmpty())
        what = QStringLiteral("USB ") + device.vendorId + QLatin1Char(':') + device.productId;
    return QStringLiteral("The phone %1 is in use by another program (the file manager or KDE's "
                          "kiod): close its view of the phone (gio mount -u mtp://<phone>/, or "
                          "unplug and replug the cable) and press Refresh.")
        .arg(what);
}

} // namespace velto::mtp
