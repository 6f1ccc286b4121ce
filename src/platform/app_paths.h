#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QFile;

namespace velto {

// The per-user application-support folder (roaming AppData on Windows,
// ~/.local/share/VeltoLink on Linux); empty when the platform has none.
QString appSupportFolder();

// Creates `path` (and any missing parent) and makes sure it is a folder only this user can
// enter: on Unix the folder itself must be a real folder (not a symbolic link) owned by this
// user, and is set to mode 0700 if it was more open; elsewhere the per-user folders are
// private already. False when the folder cannot be made or is not this user's own: the
// caller must not put anything there. Never throws.
bool makePrivateFolder(const QString &path);

// Opens `path` for appending, creating it readable by this user only (0600 on Unix), without
// following a symbolic link in its last part. Nothing (a closed file) on failure.
bool openPrivateFileForAppend(QFile &file, const QString &path);

// Folder of the running executable.
QString executableFolder();

// The packaged "asset" folder: next to the running executable, or in an installed
// layout <prefix>/share/veltolink/asset.
QString assetFolder();

// Joins path parts with the platform's separator ("\" on Windows, "/" elsewhere).
QString joinNativePath(const QStringList &parts);

// Full path of a program looked up like the system would: a name with a separator must
// exist and be executable; a bare name is searched on the PATH of `environment`.
// Empty when not found.
QString
findProgram(const QString &program,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

inline bool isWindowsHost()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

} // namespace velto
