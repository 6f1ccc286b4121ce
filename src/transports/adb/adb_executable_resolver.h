#pragma once

// Finding the adb program on a PC that may or may not have the Android SDK. The program is
// always used in place; nothing is copied.

#include "platform/app_paths.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

namespace velto::adb {

// Where the search looks. current() is this process; tests build their own. The working
// folder is never searched: whoever can write there (a downloaded archive, a shared folder)
// would choose the program we run.
struct AdbSearchPlaces {
    QString executableFolder;
    // The packaged "asset" folder next to the executable.
    QString assetFolder;
    QProcessEnvironment environment;
    // Whether the Windows-only places (the packaged Windows tools, the per-user SDK folders
    // under USERPROFILE/LOCALAPPDATA) are searched.
    bool windowsHost = isWindowsHost();

    static AdbSearchPlaces current();
};

// "adb.exe" on Windows, "adb" elsewhere.
QString adbProgramFileName();

// The "platform-tools" adb next to the running executable (also a shutdown target).
QString bundledPlatformToolsAdb(const AdbSearchPlaces &places);

// Candidate files in search order: next to the executable, the packaged tools (Windows),
// the Android SDK variables, the per-user SDK folders (Windows, then Android Studio's
// ~/Android/Sdk and ~/Library/Android/sdk elsewhere), Homebrew and /usr/local. A candidate
// built on an unset or empty variable is left out.
QStringList adbCandidatePaths(const AdbSearchPlaces &places);

// Resolution with memory: the first success is kept for the rest of the run.
class AdbExecutableResolver {
public:
    using LogSink = std::function<void(const QString &)>;

    // The program to run: a path, or the bare configured name; empty when nothing was
    // found on this first attempt (later attempts then return the bare name "adb" and let
    // the system report why it cannot start). Never throws.
    QCoro::Task<QString> resolve(QString configuredName, AdbSearchPlaces places, LogSink log);

    // The final path handed to every run once resolution succeeded.
    const QString &prepared() const { return m_prepared; }
    // The last path or bare name resolution settled on.
    const QString &remembered() const { return m_remembered; }

private:
    QString prepare(const QString &path, const LogSink &log);
    QCoro::Task<QString> locateOnSystem(AdbSearchPlaces places, LogSink log);

    QString m_prepared;
    QString m_remembered;
};

} // namespace velto::adb
