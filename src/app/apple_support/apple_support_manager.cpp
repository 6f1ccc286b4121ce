#include "app/apple_support/apple_support_manager.h"

#include "app/apple_support/apple_support_downloader.h"
#include "app/apple_support/apple_support_extractor.h"
#include "app/apple_support/apple_support_installer.h"
#include "app/apple_support/apple_support_logger.h"
#include "platform/app_paths.h"

#include <QFile>

#include <exception>

namespace velto::app {

namespace {

struct Reporter {
    AppleSupportLogger logger;
    AppleSupportProgressCallback onProgress;

    void emitStage(const QString &stage, const QString &message) const
    {
        logger.info(stage, message);
        if (onProgress)
            onProgress({stage, message});
    }
};

AppleSupportSetupResult result(AppleSupportSetupState state, bool reboot, QString message)
{
    return {state, reboot, std::move(message)};
}

QCoro::Task<AppleSupportSetupResult> runSetup(AppleSupportOptions options,
                                              AppleSupportProgressCallback onProgress)
{
    const Reporter reporter{AppleSupportLogger::create(options.logsFolder()), onProgress};
    const AppleSupportLogger &logger = reporter.logger;
    const QString logPath = logger.logFilePath();
    reporter.emitStage(QStringLiteral("init"),
                       QStringLiteral("Apple support setup started. Log file: ") + logPath);
    const AppleSupportDetector detector(options);
    const AppleSupportStatus initial = co_await detector.detect();
    reporter.emitStage(QStringLiteral("detect"),
                       QStringLiteral("Initial status: ") + initial.toLogText());
    if (initial.installed && initial.serviceRunning)
        co_return result(AppleSupportSetupState::alreadyInstalled, false,
                         QStringLiteral("Apple device support already installed and running."));

    const QString installerPath =
        AppleSupportDownloader::installerPath(options, options.downloadUrl);
    std::exception_ptr failure;
    try {
        const QString installer = co_await AppleSupportDownloader::downloadInstaller(
            options, options.downloadUrl, onProgress, logger);
        co_await AppleSignatureCheck::requireSignedByApple(options, installer, logger);
        const AppleSupportMsiSet set = co_await AppleSupportExtractor::extractRequiredMsis(
            options, installer, onProgress, logger);
        const AppleSupportInstallResult installed =
            co_await AppleSupportInstaller::installRequiredMsis(options, set, onProgress, logger);
        const AppleSupportStatus final = co_await detector.detect();
        reporter.emitStage(QStringLiteral("verify"),
                           QStringLiteral("Final status: ") + final.toLogText());
        if (final.installed && final.serviceExists)
            co_return result(AppleSupportSetupState::installedNow, installed.rebootRequired,
                             QStringLiteral("Apple device support installed successfully."));
        co_return result(AppleSupportSetupState::failed, installed.rebootRequired,
                         QStringLiteral("Apple installer finished, but verification failed."));
    } catch (...) {
        failure = std::current_exception();
    }

    logger.error(errorText(failure), QString());
    co_await detector.detect();
    try {
        std::rethrow_exception(failure);
    } catch (const AppleSignatureError &refused) {
        // An installer Apple did not sign must not be picked up again by the reuse rule.
        QFile::remove(installerPath);
        co_return result(AppleSupportSetupState::failed, false,
                         refused.text() + QStringLiteral(" See log file: ") + logPath);
    } catch (...) {
    }
    co_return result(AppleSupportSetupState::failed, false,
                     QStringLiteral("Failed to install Apple device support. See log file: ") +
                         logPath);
}

} // namespace

AppleSupportManager::AppleSupportManager(AppleSupportOptions options)
    : m_options(std::move(options))
    , m_detector(m_options)
{
}

bool AppleSupportManager::setupApplies()
{
    return isWindowsHost();
}

QCoro::Task<AppleSupportSetupResult> AppleSupportManager::ensureAppleDeviceSupportInstalled(
    AppleSupportProgressCallback onProgress) const
{
    return runSetup(m_options, std::move(onProgress));
}

} // namespace velto::app
