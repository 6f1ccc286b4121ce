#pragma once

#include <QString>

namespace velto::mtp {

// Device ids of the MTP transport and the small path rules shared by its two kinds of
// device. All functions are pure.
//
//   "mtp-wpd:<URL-safe Base64 of the UTF-8 Windows Shell path>"  a portable device
//   "mtp-fs:<mount root>"                                          mounted storage
//
// The Shell path is Base64-encoded because it holds characters ("\", "?", "#", non-ASCII
// names) that must survive every place an id travels through unchanged.

inline constexpr auto kWpdIdPrefix = "mtp-wpd:";
inline constexpr auto kFsIdPrefix = "mtp-fs:";
// A phone reached through libmtp (mtp_courier) where no desktop mount serves it; the rest
// is mtp_courier's device path (the serial number, or "<bus>/<device>").
inline constexpr auto kLibmtpIdPrefix = "mtp-lib:";

QString encodeLibmtpId(const QString &courierDevicePath);
bool isLibmtpDevice(const QString &id);
// The courier device path of an "mtp-lib:" id.
QString libmtpDevicePath(const QString &id);

// "mtp-wpd:" + URL-safe Base64 (with "=" padding) of the path's UTF-8 bytes.
QString encodeWindowsWpdId(const QString &shellPath);
// "mtp-fs:" + the root exactly as given.
QString encodeFsId(const QString &root);

// The id starts with "mtp-wpd:".
bool isWindowsWpdDevice(const QString &id);
// The Shell path carried by an "mtp-wpd:" id; what every WPD action and every mtp_courier
// run receives as the device path.
QString windowsWpdPath(const QString &id);
// The Shell path of an "mtp-wpd:" id, the mount root of an "mtp-fs:" id. Throws
// std::invalid_argument "Not a filesystem MTP device: <id>" for any other id.
QString extractFsRoot(const QString &id);

// Android storage paths as DJI Fly sees them, reduced to a path relative to the storage:
// "\" becomes "/", then the first matching prefix of "/sdcard/", "sdcard/",
// "/storage/emulated/0/", "storage/emulated/0/", "/mnt/sdcard/", "mnt/sdcard/", "/" is
// removed (only one).
QString stripRemotePrefix(const QString &remotePath);

// What a mount root is called in the device list: the last non-empty part of the root
// ("E:\" gives "E:", "/media/pilot/PHONE" gives "PHONE"); the whole text when there is none.
QString labelForRoot(const QString &root);

// Drops one trailing separator ("\" or "/") from a path longer than one character.
QString normalizeFsPath(const QString &path);

} // namespace velto::mtp
