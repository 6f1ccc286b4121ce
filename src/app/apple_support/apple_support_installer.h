#pragma once

#include "app/apple_support/apple_support_logger.h"
#include "app/apple_support/apple_support_types.h"

#include <QJsonObject>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto::app {

// Installs the two packages through the script "install_apple_support.ps1", which asks for
// the administrator confirmation itself.
class AppleSupportInstaller {
public:
    static constexpr auto kScriptName = "install_apple_support.ps1";

    static QStringList powershellArguments(const QString &scriptPath, const AppleSupportMsiSet &set,
                                           const QString &logsFolder);

    // Throws StateError when the script fails, AppleSignatureError when it refused a
    // package that Apple did not sign.
    static QCoro::Task<AppleSupportInstallResult>
    installRequiredMsis(AppleSupportOptions options, AppleSupportMsiSet set,
                        AppleSupportProgressCallback onProgress, AppleSupportLogger logger);

    // The last line of `output` that is a whole JSON object: PowerShell may print warnings
    // or profile noise before it.
    static std::optional<QJsonObject> findJsonObjectLine(const QString &output);
};

// Asks Windows for a file's Authenticode signature before it is run.
class AppleSignatureCheck {
public:
    // Throws AppleSignatureError unless the signature is valid and its signer is Apple Inc.
    static QCoro::Task<void> requireSignedByApple(AppleSupportOptions options, QString filePath,
                                                  AppleSupportLogger logger);
    // True when a certificate subject ("CN=Apple Inc., O=Apple Inc., ...") names Apple Inc.
    // as its common name or organisation.
    static bool subjectNamesAppleInc(const QString &subject);
};

} // namespace velto::app
