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
