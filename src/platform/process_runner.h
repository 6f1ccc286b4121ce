#pragma once

#include "core/command_result.h"
#include "platform/cancellation_token.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace velto {

// One run of an outside program, without a shell.
struct ProcessRequest {
    QString program;
    QStringList arguments;
    // No deadline: wait for the program however long it takes.
    std::optional<std::chrono::milliseconds> deadline;
    // After the deadline: terminate, then kill once this grace period has passed too.
    std::chrono::milliseconds killGrace{250};
    // Empty: inherit ours. The program itself is also looked up on this PATH.
    std::optional<QProcessEnvironment> environment;
    QString workingDirectory;
    // Written to the program's standard input, which is then closed.
    QByteArray standardInput;
    // When it fires the program is ended like on the deadline (terminate, then kill after
    // killGrace); a token that fired before the start means the program is never started.
    CancellationTokenPtr cancellation;
    // Standard output and error together may not grow beyond this: past it the program is
    // ended like on the deadline and the run reports outputTooLarge. The default leaves
    // room for a whole mission file (kMaxMissionFileBytes) on standard output.
    qint64 maxOutputBytes = kDefaultMaxProcessOutputBytes;
    // Set: standard output is handed here as it arrives instead of being kept (the outcome's
    // standardOutput stays empty and maxOutputBytes counts standard error only), so a long
    // stream is read in bounded memory. Returning false refuses the rest: the program is
    // ended like on the deadline and the run reports outputTooLarge.
    std::function<bool(const QByteArray &chunk)> standardOutputSink;
    // With the deadline: it counts time without output rather than the whole run, so a
    // stream that keeps moving is never cut off while one that stalls still is.
    bool deadlineCountsSilence = false;

    static constexpr qint64 kDefaultMaxProcessOutputBytes =
        kMaxMissionFileBytes + 16LL * 1024 * 1024;
};

struct ProcessOutcome {
    enum class Status { exited, crashed, timedOut, failedToStart, cancelled, outputTooLarge };

    Status status = Status::exited;
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;
    // Why the program could not be started (status failedToStart).
    QString startError;

    bool timedOut() const { return status == Status::timedOut; }
    bool failedToStart() const { return status == Status::failedToStart; }
    bool cancelled() const { return status == Status::cancelled; }
    // The output kept is what arrived up to the limit (roughly).
    bool outputTooLarge() const { return status == Status::outputTooLarge; }
    QString stdoutText() const { return QString::fromUtf8(standardOutput); }
    QString stderrText() const { return QString::fromUtf8(standardError); }
};

// Runs the program and waits, asynchronously, for its exit and both output streams.
// Never throws for the program's sake: a missing or unstartable program is reported at
// once as failedToStart (not after a start time-out), a deadline as timedOut.
QCoro::Task<ProcessOutcome> runProcess(ProcessRequest request);

// What a component that runs programs can be given instead of runProcess(), so tests can
// stand in for a program that hangs without waiting for the real deadline.
using ProcessRunner = std::function<QCoro::Task<ProcessOutcome>(ProcessRequest)>;

// The runner's run of the request, or runProcess()'s when no runner is set.
QCoro::Task<ProcessOutcome> runProcessWith(const ProcessRunner &runner, ProcessRequest request);

// The usual reduction: 124 on a time-out (stderr left as received, for the caller to
// word), 127 with the start error as stderr when the program could not start, 130 with
// "cancelled" at the end of stderr when the run was cancelled, 125 with "output too
// large; ended" at the end of stderr when it printed more than the run allows.
CommandResult toCommandResult(const ProcessOutcome &outcome, bool rawStdout);

} // namespace velto
