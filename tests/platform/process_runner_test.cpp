#include "platform/process_runner.h"

#include "test_support.h"

#include <QElapsedTimer>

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
