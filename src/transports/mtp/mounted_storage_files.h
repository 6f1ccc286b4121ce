#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The file operations of mounted storage on already-mapped paths (see
// resolveFilesystemPath). Synchronous; the transport runs them off the event loop.
namespace velto::mtp::mounted_storage_files {

// Immediate sub-folders (symbolic links not followed); empty when `path` is no folder.
QStringList listDirectories(const QString &path);
bool fileExists(const QString &path);
bool directoryExists(const QString &path);
// Throws RemoteFileError "MTP create directory failed" when the folder cannot be made.
void createDirectory(const QString &path, const QString &remotePath);
// Throws RemoteFileError "Remote file not found" (remote path) when there is no file,
// "MTP pull failed" when the copy fails.
void pullFile(const QString &localPath, const QString &mappedPath, const QString &remotePath);
// Throws RemoteFileError "Local file not found" (local path) when the source is missing,
// "MTP push failed" when the copy fails.
void pushFile(const QString &localPath, const QString &mappedPath, const QString &remotePath);
// The bytes (possibly none) of an existing file; nullopt when there is none or it
// cannot be read.
std::optional<QByteArray> readFileBytes(const QString &path);
void deleteFile(const QString &path, const QString &remotePath);
// Local time of an existing file or folder.
std::optional<QDateTime> lastModified(const QString &path);
// Touches an existing file; folders, missing paths and errors are ignored.
void setFileModifiedNow(const QString &path);

// The file steps a replace is made of; tests swap them to play mounts that refuse a rename
// over a file or break off a copy half-way.
struct ReplaceSteps {
    // Renames `from` over `to`, replacing an existing `to`.
    std::function<bool(const QString &from, const QString &to)> renameOver;
    // Renames `from` to a name that does not exist yet.
    std::function<bool(const QString &from, const QString &to)> rename;
    // Copies `from` to a name that does not exist yet.
    std::function<bool(const QString &from, const QString &to)> copy;

    static ReplaceSteps real();
};

// Copies the source over the target. The new bytes are completed beside the target and
// renamed over it; on mounts that refuse that rename, the old file is first moved (or
// copied) aside and only removed once the new one is complete, and put back when writing
// the new one fails. So a failure leaves the old file, never nothing or a part.
bool copyReplacing(const QString &source, const QString &target, QString *error,
                   const ReplaceSteps &steps = ReplaceSteps::real());

} // namespace velto::mtp::mounted_storage_files
