#pragma once

#include "core/errors.h"

#include <QDir>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <utility>

namespace velto::app {

// What the system has of Apple's USB device support.
struct AppleSupportStatus {
    bool installed = false;
    bool serviceExists = false;
    bool serviceRunning = false;
    bool supportPathExists = false;

    // The four flags in order, as the setup log shows them.
    QList<std::pair<QString, bool>> toJson() const;
    // "{installed: true, serviceExists: ..., serviceRunning: ..., supportPathExists: ...}"
    QString toLogText() const;
};

struct AppleSupportProgress {
    // "init", "detect", "download", "extract", "install" or "verify".
    QString stage;
    QString message;
};
using AppleSupportProgressCallback = std::function<void(const AppleSupportProgress &)>;

struct AppleSupportMsiSet {
    // Empty when the installer held no Apple Application Support package.
    QString appSupportMsi;
    QString mobileSupportMsi;
    QString extractionRoot;
};

enum class AppleSupportSetupState { alreadyInstalled, installedNow, failed };

struct AppleSupportSetupResult {
    AppleSupportSetupState state = AppleSupportSetupState::failed;
    bool rebootRequired = false;
    QString message;
};

struct AppleSupportInstallResult {
    int exitCode = 0;
    bool rebootRequired = false;
};

// This user's own cache folder for the setup's files.
QString defaultAppleSupportRoot();

// Where the setup works and which programs it runs; tests point these elsewhere.
struct AppleSupportOptions {
    // This user's own cache folder (below %LOCALAPPDATA% on Windows), never a
    // shared temporary one: what is checked here is later run, partly elevated, so nobody
    // else may be able to change it in between.
    QString workRoot = defaultAppleSupportRoot();
    // Apple's iTunes for Windows 64-bit installer.
    QString downloadUrl = QStringLiteral("https://www.apple.com/itunes/download/win64");
    // Empty: the usual Mobile Device Support folders under the program-files folders.
    QStringList supportFolders;
    QString scProgram = QStringLiteral("sc");
    QString powershellProgram = QStringLiteral("powershell");
    int maxRedirects = 10;
    // A download that receives nothing for this long is abandoned.
    std::chrono::milliseconds downloadStallTimeout{60'000};
    std::chrono::milliseconds scDeadline{30'000};
    std::chrono::milliseconds signatureCheckDeadline{120'000};
    std::chrono::milliseconds extractionDeadline{600'000};
    // Includes the administrator confirmation, which waits for the user.
    std::chrono::milliseconds installDeadline{3'600'000};

    // <workRoot>\AppleSupport
    QString workFolder() const;
    // <workRoot>\logs
    QString logsFolder() const;
};

// Creates `path` as a folder only this user (and the administrators) can write, or throws
// StateError: nothing of the setup goes into a folder someone else could change.
void requirePrivateFolder(const QString &path);

// A file the setup was about to run is not signed by Apple.
class AppleSignatureError : public StateError {
public:
    AppleSignatureError(QString filePath, QString detail);
    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace velto::app
