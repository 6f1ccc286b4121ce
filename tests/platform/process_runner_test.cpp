#include "platform/process_runner.h"

#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;
using velto::test::runTask;

TEST(ProcessRunner, CapturesExitCodeAndBothStreamsSeparately)
{
    ProcessRequest request{
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf 'out\\001'; echo err >&2; exit 3")}};
    const ProcessOutcome outcome = runTask(runProcess(request));
    EXPECT_EQ(outcome.status, ProcessOutcome::Status::exited);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.standardOutput, QByteArray("out\x01"));
    EXPECT_EQ(outcome.stderrText(), QStringLiteral("err\n"));
}

// A program that never stops printing (a hostile device's endless file) is ended at the
// run's output limit instead of filling the memory; output within the limit is whole.
TEST(ProcessRunner, OutputBeyondTheLimitEndsTheProgram)
{
    constexpr qint64 kLimit = 1024 * 1024;
    struct Case {
        const char *name;
        QString script;
        ProcessOutcome::Status status;
    };
    const Case cases[] = {
        {"endless output", QStringLiteral("trap '' TERM; exec cat /dev/zero"),
         ProcessOutcome::Status::outputTooLarge},
        {"endless errors", QStringLiteral("cat /dev/zero >&2"),
         ProcessOutcome::Status::outputTooLarge},
        {"both streams past the limit together",
         QStringLiteral("head -c 600000 /dev/zero; head -c 600000 /dev/zero >&2; sleep 30"),
         ProcessOutcome::Status::outputTooLarge},
        {"exactly the limit", QStringLiteral("head -c %1 /dev/zero").arg(kLimit),
         ProcessOutcome::Status::exited},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProcessRequest request{QStringLiteral("sh"), {QStringLiteral("-c"), c.script}};
        request.maxOutputBytes = kLimit;
        request.killGrace = 200ms;
        const ProcessOutcome outcome = runTask(runProcess(request));
        EXPECT_EQ(outcome.status, c.status);
        const qint64 kept = outcome.standardOutput.size() + outcome.standardError.size();
        if (c.status == ProcessOutcome::Status::exited) {
            EXPECT_EQ(outcome.exitCode, 0);
            EXPECT_EQ(kept, kLimit);
            continue;
        }
        // What arrived up to the limit, give or take one pipe read.
        EXPECT_LT(kept, 2 * kLimit);
        const CommandResult result = toCommandResult(outcome, true);
        EXPECT_EQ(result.exitCode, kExitOutputTooLarge);
        EXPECT_TRUE(result.stderrText.endsWith(QStringLiteral("output too large; ended")));
    }
}

// A streamed run hands its output over as it comes and keeps none of it; the sink can
// refuse the rest, which ends the program as an oversized output does.
TEST(ProcessRunner, StreamedOutputReachesTheSinkAndTheSinkCanStopIt)
{
    QByteArray received;
    ProcessRequest request{QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("head -c 3000000 /dev/zero")}};
    request.maxOutputBytes = 1024; // counts standard error only
    request.standardOutputSink = [&received](const QByteArray &chunk) {
        received += chunk;
        return true;
    };
    ProcessOutcome outcome = runTask(runProcess(request));
    EXPECT_EQ(outcome.status, ProcessOutcome::Status::exited);
    EXPECT_EQ(received.size(), 3000000);
    EXPECT_TRUE(outcome.standardOutput.isEmpty());

    qint64 seen = 0;
    request.arguments = {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec cat /dev/zero")};
    request.killGrace = 200ms;
    request.standardOutputSink = [&seen](const QByteArray &chunk) {
        seen += chunk.size();
        return seen < 100000;
    };
    outcome = runTask(runProcess(request));
    EXPECT_EQ(outcome.status, ProcessOutcome::Status::outputTooLarge);
    EXPECT_LT(seen, 10'000'000);
}

// A deadline that counts silence lets a slow but moving stream finish and still ends one
// that stalls.
TEST(ProcessRunner, SilenceDeadlineSparesAMovingStream)
{
    struct Case {
        const char *name;
        QString script;
        ProcessOutcome::Status status;
    };
    const Case cases[] = {
        {"moving for longer than the deadline",
         QStringLiteral("i=0; while [ $i -lt 15 ]; do echo $i; i=$((i+1)); sleep 0.1; done"),
         ProcessOutcome::Status::exited},
        {"stalled", QStringLiteral("echo 1; sleep 30"), ProcessOutcome::Status::timedOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProcessRequest request{QStringLiteral("sh"), {QStringLiteral("-c"), c.script}};
        request.deadline = 1000ms;
        request.deadlineCountsSilence = true;
        request.standardOutputSink = [](const QByteArray &) {
            return true;
        };
        EXPECT_EQ(runTask(runProcess(request)).status, c.status);
    }
}

TEST(ProcessRunner, MissingProgramFailsAtOnceWith127)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString &program :
         {QStringLiteral("velto-no-such-program"), QStringLiteral("/nonexistent/dir/tool")}) {
        const ProcessOutcome outcome = runTask(runProcess(ProcessRequest{program, {}}));
        EXPECT_TRUE(outcome.failedToStart()) << program.toStdString();
        EXPECT_EQ(toCommandResult(outcome, false).exitCode, 127);
        EXPECT_TRUE(toCommandResult(outcome, false).stderrText.contains(program));
    }
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(ProcessRunner, DeadlineTerminatesThenKillsAfterGrace)
{
    // The program ignores the polite terminate, so only the kill after the grace ends it.
    ProcessRequest request{
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo started; sleep 30")}};
    request.deadline = 300ms;
    request.killGrace = 200ms;
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome = runTask(runProcess(request));
    const auto elapsed = clock.elapsed();
    EXPECT_TRUE(outcome.timedOut());
    EXPECT_EQ(outcome.exitCode, 124);
    EXPECT_EQ(outcome.standardOutput, QByteArray("started\n"));
    EXPECT_GE(elapsed, 480);
    EXPECT_LT(elapsed, 5000);
}

TEST(ProcessRunner, CancelEndsTheProgramLikeTheDeadlineAndAFiredTokenStartsNothing)
{
    // The program ignores the polite terminate: only the kill after the grace ends it. No
    // deadline, so nothing but the cancel can.
    const QString marker =
        QDir::temp().filePath(QStringLiteral("velto_cancel_marker_") +
                              QString::number(QCoreApplication::applicationPid()));
    QFile::remove(marker);
    ProcessRequest request{QStringLiteral("sh"),
                           {QStringLiteral("-c"),
                            QStringLiteral("trap '' TERM; echo started; : > \"$1\"; sleep 30"),
                            QStringLiteral("sh"), marker}};
    request.killGrace = 200ms;
    request.cancellation = CancellationToken::create();
    QCoro::Task<ProcessOutcome> running = runProcess(request);
    EXPECT_TRUE(QTest::qWaitFor([&marker] { return QFileInfo::exists(marker); }, 30000));
    request.cancellation->cancel();
    const ProcessOutcome outcome = runTask(std::move(running));
    QFile::remove(marker);
    EXPECT_TRUE(outcome.cancelled());
    EXPECT_EQ(toCommandResult(outcome, false).exitCode, kExitCancelled);
    EXPECT_TRUE(toCommandResult(outcome, false).stderrText.endsWith(QStringLiteral("cancelled")));
    EXPECT_EQ(outcome.standardOutput, QByteArray("started\n"));

    // The same token again: the program is not even started.
    request.arguments = QStringList{QStringLiteral("-c"), QStringLiteral(": > \"$1\""),
                                    QStringLiteral("sh"), marker};
    EXPECT_TRUE(runTask(runProcess(request)).cancelled());
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(ProcessRunner, UsesGivenEnvironmentAndStandardInput)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTO_PROBE"), QStringLiteral("from-env"));
    ProcessRequest request{
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s:' \"$VELTO_PROBE\"; cat")}};
    request.environment = environment;
    request.standardInput = "typed";
    const ProcessOutcome outcome = runTask(runProcess(request));
    EXPECT_EQ(outcome.stdoutText(), QStringLiteral("from-env:typed"));
}

TEST(ProcessRunner, RawOutputKeepsBytesTextOutputDecodesUtf8)
{
    ProcessRequest request{QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("printf '\\303\\251\\377'")}};
    const ProcessOutcome outcome = runTask(runProcess(request));
    const CommandResult raw = toCommandResult(outcome, true);
    EXPECT_EQ(raw.stdoutBytes, QByteArray("\xc3\xa9\xff"));
    EXPECT_TRUE(raw.stdoutText.isEmpty());
    EXPECT_TRUE(toCommandResult(outcome, false).stdoutText.startsWith(QChar(0xe9)));
}
