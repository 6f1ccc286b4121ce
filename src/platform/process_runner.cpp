#include "platform/process_runner.h"

#include "platform/app_paths.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace velto {

namespace {

// Turns "finished or failed to start" into one signal that can be awaited, remembering
// whether it already fired so an early emission is not missed.
class ProcessSettledWatch : public QObject {
    Q_OBJECT
public:
    explicit ProcessSettledWatch(QProcess *process)
    {
        connect(process, &QProcess::finished, this, &ProcessSettledWatch::settle);
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                settle();
        });
    }
    bool isSettled() const { return m_settled; }

signals:
    void settled();

private:
    void settle()
    {
        if (m_settled)
            return;
        m_settled = true;
        emit settled();
    }
    bool m_settled = false;
};

QCoro::Task<void> awaitSettled(ProcessSettledWatch *watch)
{
    if (!watch->isSettled())
        co_await qCoro(watch, &ProcessSettledWatch::settled);
}

ProcessOutcome startFailure(const QString &program, const QString &reason)
{
    ProcessOutcome outcome;
    outcome.status = ProcessOutcome::Status::failedToStart;
    outcome.exitCode = kExitCannotStart;
    outcome.startError = QStringLiteral("Cannot start %1: %2").arg(program, reason);
    return outcome;
}

} // namespace

QCoro::Task<ProcessOutcome> runProcess(ProcessRequest request)
{
    const QProcessEnvironment environment =
        request.environment.value_or(QProcessEnvironment::systemEnvironment());
    // QProcess only reports a missing program after its start time-out; look it up first.
    if (isCancelled(request.cancellation)) {
        ProcessOutcome outcome;
        outcome.status = ProcessOutcome::Status::cancelled;
        outcome.exitCode = kExitCancelled;
        co_return outcome;
    }
    const QString resolved = findProgram(request.program, environment);
    if (resolved.isEmpty())
        co_return startFailure(request.program, QStringLiteral("program not found"));

    // Declared before the process: its signals may still arrive while it is destroyed.
    QByteArray standardOutput;
    QByteArray standardError;
    bool outputTooLarge = false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(resolved);
    process->setArguments(request.arguments);
    if (request.environment)
        process->setProcessEnvironment(*request.environment);
    if (!request.workingDirectory.isEmpty())
        process->setWorkingDirectory(request.workingDirectory);
    ProcessSettledWatch watch(process.get());

    bool timedOut = false;
    bool cancelled = false;
    QTimer deadlineTimer;
    QTimer killTimer;
    QProcess *raw = process.get();
    killTimer.setSingleShot(true);
    killTimer.setTimerType(Qt::PreciseTimer);
    killTimer.setInterval(request.killGrace);
    QObject::connect(&killTimer, &QTimer::timeout, raw, [raw] { raw->kill(); });
    // How a run is ended early, whatever the reason: terminate, then kill after the grace.
    const auto endEarly = [raw, &killTimer] {
        raw->terminate();
        killTimer.start();
    };
    if (request.deadline) {
        deadlineTimer.setSingleShot(true);
        deadlineTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadlineTimer, &QTimer::timeout, raw, [endEarly, &timedOut] {
            timedOut = true;
            endEarly();
        });
    }
    // The connection dies with the process object, so a token that fires later (for the
    // next step of the same work) cannot reach this finished run.
    if (request.cancellation) {
        QObject::connect(request.cancellation.get(), &CancellationToken::cancelled, raw,
                         [endEarly, &cancelled, &timedOut] {
                             if (timedOut || cancelled)
                                 return;
                             cancelled = true;
                             endEarly();
                         });
    }

    // Output is taken as it arrives, so a program that never stops printing is ended at
    // the limit instead of filling the memory; what comes after that is dropped.
    const qint64 maxOutput = request.maxOutputBytes;
    const std::function<bool(const QByteArray &)> sink = request.standardOutputSink;
    const bool silenceDeadline = request.deadline && request.deadlineCountsSilence;
    const auto collect = [raw, &standardOutput, &standardError, &outputTooLarge, endEarly,
                          &timedOut, &cancelled, maxOutput, &sink, silenceDeadline,
                          &deadlineTimer] {
        QByteArray out = raw->readAllStandardOutput();
        QByteArray err = raw->readAllStandardError();
        if (outputTooLarge)
            return;
        // A running timer only: after the run has settled nothing restarts it.
        if (silenceDeadline && deadlineTimer.isActive() && (!out.isEmpty() || !err.isEmpty()))
            deadlineTimer.start();
        bool refused = false;
        if (sink) {
            refused = !out.isEmpty() && !sink(out);
        } else {
            standardOutput += out;
        }
        standardError += err;
        if (refused ||
            (maxOutput > 0 && standardOutput.size() + standardError.size() > maxOutput)) {
            outputTooLarge = true;
            if (!timedOut && !cancelled)
                endEarly();
        }
    };
    QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, collect);
    QObject::connect(raw, &QProcess::readyReadStandardError, raw, collect);

    process->start();
    if (request.deadline) {
        deadlineTimer.setInterval(*request.deadline);
        deadlineTimer.start();
    }
    if (process->state() != QProcess::NotRunning) {
        if (!request.standardInput.isEmpty())
            process->write(request.standardInput);
        process->closeWriteChannel();
    }
    co_await awaitSettled(&watch);
    deadlineTimer.stop();
    killTimer.stop();
    if (request.cancellation)
        QObject::disconnect(request.cancellation.get(), nullptr, raw, nullptr);

    if (process->error() == QProcess::FailedToStart && process->state() == QProcess::NotRunning &&
        !timedOut && !cancelled) {
        co_return startFailure(request.program, process->errorString());
    }

    collect();
    QObject::disconnect(raw, &QProcess::readyReadStandardOutput, nullptr, nullptr);
    QObject::disconnect(raw, &QProcess::readyReadStandardError, nullptr, nullptr);
    ProcessOutcome outcome;
    outcome.standardOutput = std::move(standardOutput);
    outcome.standardError = std::move(standardError);
    if (outputTooLarge && !cancelled && !timedOut) {
        outcome.status = ProcessOutcome::Status::outputTooLarge;
        outcome.exitCode = kExitOutputTooLarge;
    } else if (cancelled) {
        outcome.status = ProcessOutcome::Status::cancelled;
        outcome.exitCode = kExitCancelled;
    } else if (timedOut) {
        outcome.status = ProcessOutcome::Status::timedOut;
        outcome.exitCode = kExitTimedOut;
    } else if (process->exitStatus() == QProcess::CrashExit) {
        outcome.status = ProcessOutcome::Status::crashed;
        outcome.exitCode = -1;
    } else {
        outcome.exitCode = process->exitCode();
    }
    co_return outcome;
}

QCoro::Task<ProcessOutcome> runProcessWith(const ProcessRunner &runner, ProcessRequest request)
{
    return runner ? runner(std::move(request)) : runProcess(std::move(request));
}

CommandResult toCommandResult(const ProcessOutcome &outcome, bool rawStdout)
{
    CommandResult result;
    result.exitCode = outcome.exitCode;
    result.rawStdout = rawStdout;
    if (rawStdout)
        result.stdoutBytes = outcome.standardOutput;
    else
        result.stdoutText = outcome.stdoutText();
    result.stderrText = outcome.failedToStart() ? outcome.startError : outcome.stderrText();
    if (outcome.cancelled())
        result.stderrText = (result.stderrText.trimmed() + QStringLiteral(" cancelled")).trimmed();
    if (outcome.outputTooLarge()) {
        result.stderrText =
            (result.stderrText.trimmed() + QStringLiteral(" output too large; ended")).trimmed();
    }
    return result;
}

} // namespace velto

#include "process_runner.moc"
