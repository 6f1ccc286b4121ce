#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velto::mtp {

// Android storage that the system mounts as an ordinary folder ("mtp-fs:" devices):
// drive letters on Windows, and on Linux and macOS the folders where the desktop mounts
// phones and media (GVFS MTP mounts, /media/<user>, /run/media/<user>, /Volumes).
// Everything here is plain, synchronous file-system work; callers run it off the event
// loop because a GVFS MTP mount can take seconds to answer a single stat.

// The folders whose immediate sub-folders are candidate mount roots on this system
// (Linux and macOS): "/run/user/<uid>/gvfs", "/media/<user>", "/run/media/<user>",
// "/Volumes". Empty on Windows, where the roots are drive letters.
QStringList defaultMountSearchFolders();

// Candidate roots, in probe order, that exist. Without search folders: on Windows the
// drive roots D:\ to Z:\ (A:, B: and C: are never probed); elsewhere the sub-folders of
// defaultMountSearchFolders(). With search folders: their sub-folders, each folder's
// children in name order.
QStringList discoverMountRoots(const std::optional<QStringList> &searchFolders);

// The root exists and holds "Android", "DCIM", "Download", "Pictures", "Movies" or
// "Music" directly below it. With `allowStorageLevel` a storage folder one level down
// holding one of them counts too (an MTP mount shows its storages as sub-folders).
bool looksLikeAndroidPhoneStorage(const QString &root, bool allowStorageLevel = false);

// Whether a candidate mount root is a phone's storage worth listing. GVFS names its mounts
// "<scheme>:<key>=<value>,...": only "mtp" ones count (an "afc" mount is an iPhone's
// documents, "gphoto2" a camera, "smb-share", "sftp" and the like network folders), and
// their storages sit one level down. Any other root (a drive letter, a jmtpfs or
// simple-mtpfs mount point, a USB stick) counts when it looks like Android storage; off
// Windows a camera's card does not (DCIM holding DCF folders such as "100MEDIA", and no
// marker but DCIM), so a drone's SD card is no phone.
bool isPhoneMountRoot(const QString &root);

// The GVFS scheme of a mount folder name ("mtp", "afc", "smb-share"); empty when the name
// is not GVFS's.
QString gvfsScheme(const QString &root);

// Maps an Android storage path onto the mount: root + separator + the path without its
// "/sdcard/"-style prefix. A path below "Android/" goes to the first sub-folder of the root
// holding an "Android" folder when the root has none itself. Throws
// std::filesystem::filesystem_error "Exists failed" when that look-up cannot read the
// disk. `separator` is "\" on Windows and "/" elsewhere.
QString resolveFilesystemPath(const QString &root, const QString &remotePath, QChar separator);

} // namespace velto::mtp
