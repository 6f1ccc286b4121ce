#pragma once

// The device-shell side of the ADB transport: quoting, remote path rules, the fixed shell
// texts every operation sends, and readers for what those texts print. All pure.

#include <QString>
#include <QStringList>

#include <optional>

namespace velto::adb {

// Wraps text in single quotes for the device's POSIX shell; an embedded quote becomes
// '\'' so the shell sees the text unchanged, whatever it holds.
QString shellQuote(const QString &text);

// The trimmed path's part after the last "/"; the whole trimmed path when there is no
// "/" or it ends with "/".
QString remoteBaseName(const QString &path);
// The part before the last "/"; "/" when that "/" is the first character or there is none.
QString remoteParentFolder(const QString &path);

enum class RemoteTest { file, directory };

// Every function below takes the path already passed through shellQuote().

// Prints the base name of every immediate sub-folder, one per line; nothing when the
// folder is missing.
QString listDirectoriesShellText(const QString &quotedPath);
// "[ -f " or "[ -d " + path + " ]": what an existence test is reported as in errors.
QString existenceTest(RemoteTest test, const QString &quotedPath);
// Prints 1 or 0.
QString existenceShellText(RemoteTest test, const QString &quotedPath);
QString createDirectoryShellText(const QString &quotedPath);
QString deleteFileShellText(const QString &quotedPath);
// The names (one a line) of the ".veltolink_push_*.tmp" files in a folder; nothing when the
// folder is missing.
QString ourTemporariesShellText(const QString &quotedFolder);
// Removes the given files (already quoted), quietly.
QString removeFilesShellText(const QStringList &quotedPaths);
// Prints the modification time in whole seconds since 1970, or nothing.
QString lastModifiedShellText(const QString &quotedPath);
QString touchShellText(const QString &quotedPath);
// Prints the size in bytes of a regular file, or nothing.
QString remoteSizeShellText(const QString &quotedPath);
// Copies the staged file over the target (creating its folder) and exits with the copy's
// status. The staged file is removed only after a good copy: when the copy failed it may
// be the only whole copy of the new file on the device. `catOnly` rewrites the target's bytes in
// place with cat instead of trying cp first.
QString stagedCopyShellText(const QString &quotedStaging, const QString &quotedTarget,
                            const QString &quotedTargetParent, bool catOnly);

// Renames the file over the target in one step (same folder, so the device's file system
// does it atomically); a failed rename removes the temporary file.
QString renameOverShellText(const QString &quotedTemporary, const QString &quotedTarget);

// Output split into lines, each trimmed, empty ones dropped.
QStringList outputLines(const QString &output);
// The answer of existenceShellText(): yes when the trimmed output ends with "1".
bool outputSaysYes(const QString &output);
// Whole seconds since 1970 when the trimmed output is an integer.
std::optional<qint64> parseEpochSeconds(const QString &output);
// The first run of decimal digits in the output.
std::optional<qint64> parseRemoteSize(const QString &output);

} // namespace velto::adb
