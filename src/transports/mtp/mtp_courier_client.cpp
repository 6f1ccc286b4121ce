#include "transports/mtp/mtp_courier_client.h"

#include "core/errors.h"
#include "platform/app_paths.h"
#include "platform/process_runner.h"
#include "platform/startup_diagnostics.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::mtp {

namespace {

QString semicolonJoined(const QStringList &values)
{
    return values.join(QLatin1Char(';'));
}

} // namespace

QString courierFileName()
{
    return isWindowsHost() ? QStringLiteral("mtp_courier.exe") : QStringLiteral("mtp_courier");
}

QStringList defaultCourierCandidates()
{
    // Only the program's own folder: a build folder below the working folder could be
    // anyone's, and the program found here is handed device paths and local files.
    return {joinNativePath({executableFolder(), courierFileName()})};
}

QCoro::Task<std::optional<QByteArray>> readWithCourier(QString courier, QString devicePath,
                                                       QString remotePath,
                                                       std::chrono::milliseconds deadline,
                                                       CancellationTokenPtr cancellation,
                                                       ProcessRunner runner)
{
    ProcessRequest request;
    request.program = courier;
    request.arguments = QStringList{QStringLiteral("read"), devicePath, remotePath};
    request.deadline = deadline;
    request.cancellation = std::move(cancellation);
    request.killGrace = std::chrono::milliseconds(250);
    const ProcessOutcome outcome = co_await runProcessWith(runner, request);
    if (outcome.failedToStart()) {
        StartupDiagnostics::instance().logError(QStringLiteral("[MTP/WPD] native read failed"),
                                                outcome.startError);
        co_return std::nullopt;
    }
    const int status = outcome.timedOut() ? -1 : outcome.exitCode;
    diagLog(QStringLiteral("[MTP/WPD] native-read exit=%1 stderr=%2")
                .arg(status)
                .arg(outcome.stderrText().trimmed()));
    if (status != 0)
        co_return std::nullopt;
    co_return outcome.standardOutput;
}

QCoro::Task<int> overwriteWithCourier(QString courier, QString devicePath, QString remotePath,
                                      QString localPath,
                                      std::optional<std::chrono::milliseconds> deadline,
                                      CancellationTokenPtr cancellation, ProcessRunner runner)
{
    ProcessRequest request;
    request.program = courier;
    request.arguments = QStringList{devicePath, remotePath, localPath};
    request.deadline = deadline;
    request.cancellation = std::move(cancellation);
    const ProcessOutcome outcome = co_await runProcessWith(runner, request);
    if (outcome.failedToStart())
        throw CommandFailure(courier, request.arguments, outcome.startError, outcome.exitCode);
    diagLog(QStringLiteral("[MTP/WPD] native-overwrite exit=%1 stderr=%2")
                .arg(outcome.exitCode)
                .arg(outcome.stderrText().trimmed()));
    co_return outcome.exitCode;
}

QCoro::Task<std::optional<QByteArray>>
listDevicesWithCourier(QString courier, std::chrono::milliseconds deadline, ProcessRunner runner)
{
    ProcessRequest request;
    request.program = courier;
    request.arguments = QStringList{QStringLiteral("devices")};
    request.deadline = deadline;
    request.killGrace = std::chrono::milliseconds(250);
    const ProcessOutcome outcome = co_await runProcessWith(runner, request);
    if (outcome.failedToStart()) {
        StartupDiagnostics::instance().logError(QStringLiteral("[MTP/libmtp] devices failed"),
                                                outcome.startError);
        co_return std::nullopt;
    }
    const int status = outcome.timedOut() ? -1 : outcome.exitCode;
    diagLog(QStringLiteral("[MTP/libmtp] devices exit=%1 out=%2 stderr=%3")
                .arg(status)
                .arg(outcome.stdoutText().trimmed(), outcome.stderrText().trimmed()));
    if (status != 0)
        co_return std::nullopt;
    co_return outcome.standardOutput;
}

std::optional<QList<QVariantMap>> parseCourierScanOutput(const QString &standardOutput)
{
    const QString trimmed = standardOutput.trimmed();
    if (trimmed.isEmpty())
        return QList<QVariantMap>{};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<QVariantMap> missions;
    for (const auto &element : document.array()) {
        if (element.isObject())
            missions << element.toObject().toVariantMap();
    }
    return missions;
}

namespace {

// The scan commands take the same four arguments.
ProcessRequest courierScanRequest(const QString &command, const QString &courier,
                                  const QString &devicePath, const QStringList &packages,
                                  const QStringList &waypointFolderNames,
                                  const QStringList &candidateRoots,
                                  std::optional<std::chrono::milliseconds> deadline)
{
    ProcessRequest request;
    request.program = courier;
    request.arguments =
        QStringList{command, devicePath, semicolonJoined(packages),
                    semicolonJoined(waypointFolderNames), semicolonJoined(candidateRoots)};
    request.deadline = deadline;
    return request;
}

} // namespace

QCoro::Task<std::optional<QList<QVariantMap>>>
scanWithCourier(QString courier, QString devicePath, QStringList packages,
                QStringList waypointFolderNames, QStringList candidateRoots,
                std::optional<std::chrono::milliseconds> deadline, ProcessRunner runner)
{
    const ProcessRequest request =
        courierScanRequest(QStringLiteral("scan"), courier, devicePath, packages,
                           waypointFolderNames, candidateRoots, deadline);
    const ProcessOutcome outcome = co_await runProcessWith(runner, request);
    if (outcome.failedToStart()) {
        StartupDiagnostics::instance().logError(QStringLiteral("[MTP/WPD] native scan failed"),
                                                outcome.startError);
        co_return std::nullopt;
    }
    diagLog(QStringLiteral("[MTP/WPD] native-scan exit=%1 stderr=%2")
                .arg(outcome.exitCode)
                .arg(outcome.stderrText().trimmed()));
    if (outcome.exitCode != 0)
        co_return std::nullopt;
    std::optional<QList<QVariantMap>> missions = parseCourierScanOutput(outcome.stdoutText());
    if (!missions) {
        StartupDiagnostics::instance().logError(QStringLiteral("[MTP/WPD] native scan failed"),
                                                QStringLiteral("output is not a JSON array: ") +
                                                    outcome.stdoutText().left(200));
    }
    co_return missions;
}

QCoro::Task<CourierScanWithFiles>
scanWithFilesWithCourier(QString courier, QString devicePath, QStringList packages,
                         QStringList waypointFolderNames, QStringList candidateRoots,
                         std::optional<std::chrono::milliseconds> deadline,
                         ScanRecordsSink onRecords, MissionFileSink files, ProcessRunner runner)
{
    auto reader = std::make_shared<CourierScanStreamReader>(std::move(onRecords), std::move(files));
    ProcessRequest request =
        courierScanRequest(QStringLiteral("scan-with-files"), courier, devicePath, packages,
                           waypointFolderNames, candidateRoots, deadline);
    // A phone with many missions keeps the stream moving; one that stalls is still ended.
    request.deadlineCountsSilence = true;
    request.standardOutputSink = [reader](const QByteArray &chunk) {
        return reader->feed(chunk);
    };
    const ProcessOutcome outcome = co_await runProcessWith(runner, request);
    CourierScanWithFiles result;
    if (outcome.failedToStart()) {
        StartupDiagnostics::instance().logError(
            QStringLiteral("[MTP/libmtp] scan with files failed"), outcome.startError);
        co_return result;
    }
    const int status = outcome.timedOut() ? -1 : outcome.exitCode;
    diagLog(QStringLiteral("[MTP/libmtp] scan-with-files exit=%1 records=%2 files=%3 stderr=%4")
                .arg(status)
                .arg(reader->records() ? QString::number(reader->records()->size())
                                       : QStringLiteral("none"))
                .arg(reader->complete() ? QStringLiteral("all")
                                        : QStringLiteral("cut short: ") + reader->failure())
                .arg(outcome.stderrText().trimmed()));
    // A listing that arrived whole stands even when the files broke off after it.
    result.records = reader->records();
    result.filesComplete = outcome.status == ProcessOutcome::Status::exited &&
                           outcome.exitCode == 0 && reader->complete();
    co_return result;
}

} // namespace velto::mtp
