#include "transports/adb/adb_session.h"

#include "core/errors.h"
#include "platform/error_hooks.h"
#include "platform/process_runner.h"
#include "platform/startup_diagnostics.h"
#include "transports/adb/adb_command.h"

#include <QFileInfo>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace velto::adb {

std::shared_ptr<AdbSession> AdbSession::create(AdbOptions options)
{
    return std::shared_ptr<AdbSession>(new AdbSession(std::move(options)));
}

AdbSession::AdbSession(AdbOptions options)
    : m_options(std::move(options))
{
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &AdbSession::onIdleTimeout);
}

AdbSession::~AdbSession() = default;

void AdbSession::log(const QString &line) const
{
    diagLog(line);
    if (m_options.logSink)
        m_options.logSink(line);
}

void AdbSession::logError(const QString &label, const QString &errorText) const
{
    StartupDiagnostics::instance().logError(label, errorText);
    if (m_options.logSink)
        m_options.logSink(label + QStringLiteral(": ") + errorText);
}

bool AdbSession::rememberDownloadCopy(const QString &serial)
{
    if (m_preferDownloadCopy.contains(serial))
        return false;
    m_preferDownloadCopy.insert(serial);
    return true;
}

AdbSearchPlaces AdbSession::searchPlaces() const
{
    return m_options.searchPlaces.value_or(AdbSearchPlaces::current());
}

QCoro::Task<CommandResult> AdbSession::runAdb(QString executableName, QStringList arguments,
                                              bool binaryStdout, AdbRunOptions runOptions)
{
    const auto self = shared_from_this();
    m_idleTimer.stop();
    ++m_activeCommands;
    std::exception_ptr failure;
    CommandResult result;
    try {
        co_await waitForShutdowns();
        result = co_await resolveAndRun(std::move(executableName), std::move(arguments),
                                        binaryStdout, std::move(runOptions));
    } catch (...) {
        failure = std::current_exception();
    }
    m_activeCommands = std::max(0, m_activeCommands - 1);
    scheduleIdleShutdown();
    if (failure)
        std::rethrow_exception(failure);
    if (result.exitCode == 0)
        emit serverReached();
    co_return result;
}

QCoro::Task<void> AdbSession::waitForShutdowns()
{
    const auto self = shared_from_this();
    while (m_shutdownsRunning > 0)
        co_await qCoro(this, &AdbSession::shutdownsSettled);
}

QCoro::Task<CommandResult> AdbSession::resolveAndRun(QString executableName, QStringList arguments,
                                                     bool binaryStdout, AdbRunOptions runOptions)
{
    const auto sink = [self = shared_from_this()](const QString &line) {
        self->log(line);
    };
    const QString executable =
        co_await m_resolver.resolve(std::move(executableName), searchPlaces(), sink);
    if (executable.isEmpty()) {
        log(QStringLiteral("[ADB] skip run: executable unresolved"));
        CommandResult unresolved;
        unresolved.exitCode = kExitCannotStart;
        unresolved.rawStdout = binaryStdout;
        unresolved.stderrText = QStringLiteral("adb executable unresolved");
        co_return unresolved;
    }

    m_lastExecutable = executable;
    const QString commandLine = executable + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    log(QStringLiteral("[ADB] run: ") + commandLine);
    Run run = co_await runWithDeadline(executable, arguments, binaryStdout, runOptions);
    if (!run.started)
        co_return run.result;
    log(QStringLiteral("[ADB] exit=") + QString::number(run.result.exitCode) +
        QStringLiteral(" stderr=") + run.result.stderrText.trimmed());
    if (!needsDaemonRetry(run.result) || isCancelled(runOptions.cancellation))
        co_return run.result;

    log(QStringLiteral("[ADB] retry after daemon wake: ") + commandLine);
    co_await QCoro::sleepFor(m_options.retryWait);
    Run retry = co_await runWithDeadline(executable, arguments, binaryStdout, runOptions);
    if (retry.started) {
        log(QStringLiteral("[ADB] retry exit=") + QString::number(retry.result.exitCode) +
            QStringLiteral(" stderr=") + retry.result.stderrText.trimmed());
    }
    co_return retry.result;
}

QCoro::Task<AdbSession::Run> AdbSession::runWithDeadline(QString executable, QStringList arguments,
                                                         bool binaryStdout,
                                                         AdbRunOptions runOptions)
{
    const std::chrono::milliseconds deadline =
        runOptions.deadline.value_or(m_options.commandDeadline);
    ProcessRequest request{executable, arguments};
    request.deadline = deadline;
    request.killGrace = m_options.killGrace;
    request.cancellation = runOptions.cancellation;
    if (runOptions.outputSink) {
        request.standardOutputSink = runOptions.outputSink;
        request.deadlineCountsSilence = true;
    }
    const ProcessOutcome outcome =
        co_await runProcessWith(m_options.processRunner, std::move(request));
    Run run{toCommandResult(outcome, binaryStdout), true};
    noteServerStart(outcome, binaryStdout);
    if (outcome.failedToStart()) {
        logError(QStringLiteral("[ADB] process start failed for ") + executable,
                 outcome.startError);
        run.started = false;
    } else if (outcome.cancelled()) {
        log(QStringLiteral("[ADB] cancelled: ") + executable + QLatin1Char(' ') +
            arguments.join(QLatin1Char(' ')));
    } else if (outcome.timedOut()) {
        const QString message = timeoutMessage(deadline, executable, arguments);
        run.result.stderrText =
            (run.result.stderrText.trimmed() + QLatin1Char(' ') + message).trimmed();
        log(QStringLiteral("[ADB] timeout: ") + message);
    }
    co_return run;
}

void AdbSession::setIdleShutdownEnabled(bool enabled)
{
    m_idleShutdownEnabled = enabled;
    if (!enabled)
        m_idleTimer.stop();
}

void AdbSession::scheduleIdleShutdown()
{
    if (m_activeCommands != 0 || !m_idleShutdownEnabled)
        return;
    m_idleTimer.stop();
    m_idleTimer.start(m_selectedDeviceUsesAdb ? m_options.idleDelayWhenSelected
                                              : m_options.idleDelayOtherwise);
}

void AdbSession::onIdleTimeout()
{
    if (m_activeCommands != 0)
        return;
    runDetached(shutdown(QStringLiteral("idle")), QStringLiteral("ADB idle shutdown"));
}

void AdbSession::setSelectedDeviceUsesAdb(bool usesAdb)
{
    if (usesAdb == m_selectedDeviceUsesAdb)
        return;
    m_selectedDeviceUsesAdb = usesAdb;
    scheduleIdleShutdown();
}

QCoro::Task<void> AdbSession::shutdownServerIfIdle()
{
    const auto self = shared_from_this();
    if (m_activeCommands != 0)
        co_return;
    m_idleTimer.stop();
    co_await shutdown(QStringLiteral("idle-immediate"));
}

QCoro::Task<void> AdbSession::shutdownServerIfRunning()
{
    const auto self = shared_from_this();
    m_idleTimer.stop();
    co_await shutdown(QStringLiteral("explicit"));
}

void AdbSession::noteServerStart(const ProcessOutcome &outcome, bool binaryStdout)
{
    // Old clients print the banner on standard output, current ones on standard error.
    static const QByteArray banner("daemon started successfully");
    if (outcome.standardError.contains(banner) ||
        (!binaryStdout && outcome.standardOutput.contains(banner))) {
        if (!m_startedServer)
            log(QStringLiteral("[ADB] this session started the ADB server"));
        m_startedServer = true;
    }
}

QCoro::Task<void> AdbSession::shutdown(QString reason)
{
    const auto self = shared_from_this();
    if (m_options.stopOnlyOwnServer && !m_startedServer) {
        log(QStringLiteral("[ADB] shutdown(") + reason +
            QStringLiteral(") skipped: the ADB server was not started by VeltoLink, other "
                           "programs may be using it"));
        co_return;
    }
    QStringList targets;
    for (const QString &path : {m_resolver.prepared(), m_resolver.remembered(),
                                bundledPlatformToolsAdb(searchPlaces())}) {
        if (!path.isEmpty() && !targets.contains(path))
            targets << path;
    }
    const QString head = QStringLiteral("[ADB] shutdown(") + reason + QLatin1Char(')');
    // Commands that start meanwhile wait for this (runAdb), whatever happens below.
    ++m_shutdownsRunning;
    struct Settle {
        AdbSession *session;
        ~Settle()
        {
            if (--session->m_shutdownsRunning == 0)
                emit session->shutdownsSettled();
        }
    } settle{this};
    for (const QString &path : std::as_const(targets)) {
        if (!QFileInfo(path).isFile())
            continue;
        try {
            log(head + QStringLiteral(": ") + path + QStringLiteral(" kill-server"));
            // A deadline here too: a wedged server must not hold up the application's exit.
            ProcessRequest request{path, {QStringLiteral("kill-server")}};
            request.deadline = m_options.commandDeadline;
            request.killGrace = m_options.killGrace;
            const ProcessOutcome outcome =
                co_await runProcessWith(m_options.processRunner, std::move(request));
            if (outcome.failedToStart()) {
                logError(QStringLiteral("[ADB] shutdown failed for ") + path, outcome.startError);
                continue;
            }
            log(head + QStringLiteral(" exit=") + QString::number(outcome.exitCode) +
                QStringLiteral(" stderr=") + outcome.stderrText().trimmed());
            if (outcome.exitCode == 0)
                m_startedServer = false;
        } catch (const std::exception &error) {
            logError(QStringLiteral("[ADB] shutdown failed for ") + path, errorText(error));
        }
    }
}

} // namespace velto::adb
