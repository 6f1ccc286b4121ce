#include "app/apple_support/apple_support_installer.h"

#include "app/apple_support/apple_support_detector.h"
#include "app/apple_support/apple_support_script.h"
#include "platform/process_runner.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>

namespace velto::app {

namespace {

const QString kInstallStage = QStringLiteral("install");

void writeHelperScript(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(appleSupportInstallerScript().toUtf8()) < 0 || !file.commit())
        throw StateError(QStringLiteral("Cannot write the installer script ") + path);
}

} // namespace

QStringList AppleSupportInstaller::powershellArguments(const QString &scriptPath,
                                                       const AppleSupportMsiSet &set,
                                                       const QString &logsFolder)
{
    QStringList arguments = {QStringLiteral("-NoProfile"),
                             QStringLiteral("-WindowStyle"),
                             QStringLiteral("Hidden"),
                             QStringLiteral("-ExecutionPolicy"),
                             QStringLiteral("Bypass"),
                             QStringLiteral("-File"),
                             scriptPath,
                             QStringLiteral("-MobileSupportMsi"),
                             set.mobileSupportMsi,
                             QStringLiteral("-LogDirectory"),
                             logsFolder};
    if (!set.appSupportMsi.isEmpty())
        arguments << QStringLiteral("-AppSupportMsi") << set.appSupportMsi;
    return arguments;
}

std::optional<QJsonObject> AppleSupportInstaller::findJsonObjectLine(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString trimmed = line->trimmed();
        if (!trimmed.startsWith(QLatin1Char('{')))
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            return document.object();
    }
    return std::nullopt;
}

QCoro::Task<AppleSupportInstallResult>
AppleSupportInstaller::installRequiredMsis(AppleSupportOptions options, AppleSupportMsiSet set,
                                           AppleSupportProgressCallback onProgress,
                                           AppleSupportLogger logger)
{
    requirePrivateFolder(options.workFolder());
    requirePrivateFolder(options.logsFolder());
    const QString scriptPath = QDir(options.workFolder()).filePath(QLatin1String(kScriptName));
    writeHelperScript(scriptPath);
    if (onProgress)
        onProgress(
            {kInstallStage,
             QStringLiteral("Installing Apple USB support (requires admin confirmation)...")});
    // Asked again right before the elevated run, whatever was checked before (the extraction
    // ran a program in between); the elevated script checks once more before each msiexec.
    for (const QString &package : {set.mobileSupportMsi, set.appSupportMsi}) {
        if (!package.isEmpty())
            co_await AppleSignatureCheck::requireSignedByApple(options, package, logger);
    }

    ProcessRequest request;
    request.program = options.powershellProgram;
    request.arguments =
        powershellArguments(QDir::toNativeSeparators(scriptPath), set, options.logsFolder());
    request.deadline = options.installDeadline;
    const CommandResult result = toCommandResult(co_await runProcess(request), false);
    logger.info(kInstallStage,
                QStringLiteral("PowerShell helper exitCode=%1").arg(result.exitCode));
    if (!result.stderrText.trimmed().isEmpty())
        logger.warn(kInstallStage, QStringLiteral("stderr: ") + result.stderrText.trimmed());
    const QString output = result.stdoutText.trimmed();
    if (!output.isEmpty())
        logger.info(kInstallStage, QStringLiteral("stdout: ") + output);

    const std::optional<QJsonObject> reply = findJsonObjectLine(output);
    if (reply && reply->contains(QLatin1String("signatureRejected")))
        throw AppleSignatureError(reply->value(QLatin1String("signatureRejected")).toString(),
                                  QStringLiteral("signature status: ") +
                                      reply->value(QLatin1String("status")).toString());
    if (result.exitCode == kNotSignedByAppleExitCode)
        throw AppleSignatureError(set.mobileSupportMsi,
                                  QStringLiteral("refused by the elevated installer script"));
    if (result.exitCode != 0)
        throw StateError(QStringLiteral("Apple support MSI installation failed with exit code %1.")
                             .arg(result.exitCode));

    AppleSupportInstallResult installed;
    installed.exitCode = result.exitCode;
    installed.rebootRequired =
        reply && reply->value(QLatin1String("rebootRequired")).toBool(false) == true &&
        reply->value(QLatin1String("rebootRequired")).isBool();
    const bool running = co_await AppleSupportDetector(options).ensureServiceRunning();
    logger.info(QStringLiteral("verify"),
                QStringLiteral("Apple Mobile Device Service running: ") +
                    (running ? QStringLiteral("true") : QStringLiteral("false")));
    co_return installed;
}

bool AppleSignatureCheck::subjectNamesAppleInc(const QString &subject)
{
    static const QRegularExpression apple(
        QStringLiteral("(^|,)\\s*(CN|O)=\"?Apple Inc\\.\"?\\s*(,|$)"));
    return apple.match(subject).hasMatch();
}

QCoro::Task<void> AppleSignatureCheck::requireSignedByApple(AppleSupportOptions options,
                                                            QString filePath,
                                                            AppleSupportLogger logger)
{
    ProcessRequest request;
    request.program = options.powershellProgram;
    request.arguments =
        QStringList{QStringLiteral("-NoProfile"),       QStringLiteral("-NonInteractive"),
                    QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
                    QStringLiteral("-Command"),         appleSignatureQueryCommand()};
    // The path travels outside the command text, so no file name can change the command.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTOLINK_SIGNATURE_FILE"),
                       QDir::toNativeSeparators(filePath));
    request.environment = environment;
    request.deadline = options.signatureCheckDeadline;
    const CommandResult result = toCommandResult(co_await runProcess(request), false);
    const std::optional<QJsonObject> reply =
        AppleSupportInstaller::findJsonObjectLine(result.stdoutText);
    const QString status =
        reply ? reply->value(QLatin1String("status")).toString() : QStringLiteral("unknown");
    const QString subject = reply ? reply->value(QLatin1String("subject")).toString() : QString();
    logger.info(
        QStringLiteral("verify"),
        QStringLiteral("Signature of %1: status=%2 signer=%3").arg(filePath, status, subject));
    if (result.exitCode != 0 || status != QLatin1String("Valid") || !subjectNamesAppleInc(subject))
        throw AppleSignatureError(filePath, QStringLiteral("signature status: ") + status);
}

} // namespace velto::app
