#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velto {

// The per-user application-support folder (roaming AppData on Windows,
// ~/.local/share/VeltoLink on Linux); empty when the platform has none.
QString appSupportFolder();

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
