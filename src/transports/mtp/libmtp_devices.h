#pragma once

// Phones that only libmtp reaches: on a Linux desktop without GVFS's MTP mounts (KDE, XFCE,
// a bare window manager) mtp_courier lists the attached MTP devices and does the reads,
// overwrites and scans. Pure helpers here; the runs are in mtp_courier_client.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::mtp {

// One device of `mtp_courier devices`.
struct LibmtpAttached {
    QString location; // "<bus>/<device>"
    QString vendorId;
    QString productId;
    QString vendor;
    QString product;
    QString serial;
    QString friendlyName;
    QStringList storages;
    // False: another program holds it.
    bool opened = false;
};

// The devices of the command's standard output; nullopt when it is not a JSON array.
std::optional<QList<LibmtpAttached>> parseCourierDevicesOutput(const QByteArray &standardOutput);

// Whether a GVFS MTP mount among `mountRoots` already serves the device. GVFS names the
// mount "mtp:host=<vendor>_<product>_<serial>" (spaces as "_"), older versions
// "mtp:host=[usb:<bus>,<device>]" URL-encoded.
bool servedByGvfsMount(const LibmtpAttached &device, const QStringList &mountRoots);

// The courier device path: the serial number, stable across replugging, else the location.
QString courierDevicePathFor(const LibmtpAttached &device);

// "MTP " + the friendly name, else vendor and product, else the location.
QString libmtpDeviceName(const LibmtpAttached &device);

// What to do about a device another program holds and no mount serves.
QString heldDeviceHint(const LibmtpAttached &device);

} // namespace velto::mtp
