// One adb run (deadline, retry after the server wakes, unresolved program) and the idle
// shutdown of the ADB server, against the fake adb.
#include "fake_adb_device.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using namespace std::chrono_literals;
using velto::test::FakeAdbDevice;
using velto::test::runTask;
using velto::test::ScopedEnv;

namespace {

const QStringList kDevicesArguments = {QStringLiteral("devices"), QStringLiteral("-l")};

int killServerCalls(const FakeAdbDevice &fake)
{
    int count = 0;
    for (const auto &call : fake.calls())
        count += call.argv == QStringList{QStringLiteral("kill-server")};
    return count;
}

} // namespace

TEST(AdbRun, RetriesOnceWhenTheServerWasStarting)
{
    struct Case {
        const char *name;
        const char *variable;
        bool flagFile;
        QStringList arguments;
        int runs;
        int exitCode;
    };
    const QStringList pullMissing = {QStringLiteral("-s"), QStringLiteral("SER1"),
                                     QStringLiteral("pull"), QStringLiteral("/sdcard/none.kmz"),
                                     QStringLiteral("/tmp/none.kmz")};
    const Case cases[] = {
        {"server up on the second try", "FAKE_ADB_DAEMON_DOWN_ONCE", true, kDevicesArguments, 2, 0},
        {"server never comes up", "FAKE_ADB_DAEMON_DOWN", false, kDevicesArguments, 2, 1},
        {"ordinary failure", "FAKE_ADB_UNUSED", false, pullMissing, 1, 1},
    };
    for (const Case &c : cases) {
        FakeAdbDevice fake;
        const QString flag = fake.scratch(QStringLiteral("daemon-down"));
        test::writeFile(flag, "");
        ScopedEnv env(c.variable, c.flagFile ? flag.toUtf8() : QByteArray("1"));
        const CommandResult result = runTask(fake.session()->runAdb(fake.adbPath(), c.arguments));
        const auto calls = fake.calls();
        ASSERT_EQ(calls.size(), c.runs) << c.name;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
        if (c.runs == 2) {
            EXPECT_EQ(calls[1].argv, c.arguments);
            // The retry waits for the server (250 ms in these tests, 900 ms for real).
            EXPECT_GE(calls[1].startedAt - calls[0].startedAt, 0.24) << c.name;
            EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] retry after daemon wake: ") +
                                                 fake.adbPath() + QStringLiteral(" devices -l")));
        }
        EXPECT_EQ(fake.session()->activeCommands(), 0);
    }
}

TEST(AdbRun, HangingCommandEndsAtTheDeadlineWithTheTimeoutText)
{
    AdbOptions options = FakeAdbDevice::fastOptions();
    options.commandDeadline = 2s;
    FakeAdbDevice fake(options);
    ScopedEnv hang("FAKE_ADB_HANG", "1");
    const CommandResult result = runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));

    EXPECT_EQ(result.exitCode, 124);
    const QString message =
        QStringLiteral("ADB command timed out after 2s: ") + fake.adbPath() + " devices -l";
    // What the program said before it hung comes first, the time-out text last.
    EXPECT_EQ(result.stderrText, QStringLiteral("- waiting for device - ") + message);
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] timeout: ") + message));
    EXPECT_EQ(fake.calls().size(), 1);
}

TEST(AdbIdleShutdown, NeverArmedWhileACommandIsRunning)
{
    // Generous deadlines for both: the hanging command is ended by a cancel once the quick
    // one is back, so a loaded machine cannot make the quick one time out.
    AdbOptions options = FakeAdbDevice::fastOptions();
    options.commandDeadline = 60s;
    // The slow command has to keep running here, not end as a time-out.
    options.processRunner = {};
    FakeAdbDevice fake(options);
    ScopedEnv hang("FAKE_ADB_HANG", "devices");
    const CancellationTokenPtr stopSlow = CancellationToken::create();
    QCoro::Task<CommandResult> slow = fake.session()->runAdb(
        fake.adbPath(), kDevicesArguments, false, AdbRunOptions{std::nullopt, stopSlow});
    const QStringList quick = {QStringLiteral("-s"), QStringLiteral("SER1"),
                               QStringLiteral("shell"), QStringLiteral("echo hi")};
    EXPECT_EQ(runTask(fake.session()->runAdb(fake.adbPath(), quick)).stdoutText,
              QStringLiteral("hi\n"));
    EXPECT_EQ(fake.session()->activeCommands(), 1);
    EXPECT_FALSE(fake.session()->idleShutdownPending());

    stopSlow->cancel();
    const CommandResult stopped = runTask(std::move(slow));
    EXPECT_EQ(stopped.exitCode, kExitCancelled);
    EXPECT_TRUE(stopped.stderrText.endsWith(QStringLiteral("cancelled")));
    EXPECT_EQ(fake.session()->activeCommands(), 0);
    EXPECT_TRUE(fake.session()->idleShutdownPending());
}

TEST(AdbIdleShutdown, ACommandArrivingDuringKillServerWaitsForIt)
{
    FakeAdbDevice fake;
    ScopedEnv slowKill("FAKE_ADB_KILL_SERVER_DELAY", "0.5");
    // Settles which program the shutdown stops.
    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    fake.clearCalls();

    QCoro::Task<void> shutdown = fake.session()->shutdownServerIfIdle();
    EXPECT_TRUE(fake.session()->shutdownRunning());
    QCoro::Task<CommandResult> command = fake.session()->runAdb(fake.adbPath(), kDevicesArguments);
    runTask(std::move(shutdown));
    EXPECT_EQ(runTask(std::move(command)).exitCode, 0);

    QStringList order;
    for (const velto::test::FakeAdbCall &call : fake.calls())
        order << call.argv.join(QLatin1Char(' '));
    EXPECT_EQ(order, (QStringList{QStringLiteral("kill-server"), QStringLiteral("kill-server done"),
                                  kDevicesArguments.join(QLatin1Char(' '))}));
}

TEST(AdbRun, LargeTransfersGetLongerDeadlines)
{
    EXPECT_EQ(transferDeadline(12s, 0), 12s);
    EXPECT_EQ(transferDeadline(12s, 1), 13s);
    EXPECT_EQ(transferDeadline(12s, 1 << 20), 13s);
    EXPECT_EQ(transferDeadline(12s, (1 << 20) + 1), 14s);
    EXPECT_EQ(transferDeadline(12s, 50LL << 20), 62s);
}

TEST(AdbRun, UnresolvedProgramFirstThenTheSystemsCannotStartText)
{
    ScopedEnv noPath("PATH", "/nonexistent");
    AdbOptions options;
    options.searchPlaces = AdbSearchPlaces{};
    const auto session = AdbSession::create(options);
    const CommandResult first = runTask(session->runAdb(QStringLiteral("adb"), kDevicesArguments));
    EXPECT_EQ(first.exitCode, 127);
    EXPECT_EQ(first.stderrText, QStringLiteral("adb executable unresolved"));
    const CommandResult second = runTask(session->runAdb(QStringLiteral("adb"), kDevicesArguments));
    EXPECT_EQ(second.exitCode, 127);
    EXPECT_TRUE(second.stderrText.contains(QStringLiteral("Cannot start adb")))
        << second.stderrText.toStdString();
    EXPECT_EQ(session->activeCommands(), 0);
}

TEST(AdbIdleShutdown, DelayFollowsTheSelectedDevice)
{
    AdbOptions options = FakeAdbDevice::fastOptions();
    options.idleDelayOtherwise = 300ms;
    FakeAdbDevice fake(options);

    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    EXPECT_TRUE(fake.session()->idleShutdownPending());
    EXPECT_EQ(killServerCalls(fake), 0);
    // QTRY_* would report into QTest, not GoogleTest: wait with qWaitFor and check here.
    EXPECT_TRUE(QTest::qWaitFor([&fake] { return killServerCalls(fake) == 1; }, 5000));
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] shutdown(idle): ") + fake.adbPath() +
                                         QStringLiteral(" kill-server")));

    // With an ADB device selected the server is given the longer delay, and the short one
    // again once the selection moves to another kind of device.
    fake.transport().noteSelectedDevice(fake.device());
    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    EXPECT_TRUE(fake.session()->idleShutdownPending());
    EXPECT_EQ(fake.session()->idleShutdownDelay(), options.idleDelayWhenSelected);
    fake.transport().noteSelectedDevice(
        Device{QStringLiteral("usb#vid_2ca3"), QStringLiteral("RC"), ConnectionType::mtp});
    EXPECT_EQ(fake.session()->idleShutdownDelay(), 300ms);
    EXPECT_EQ(killServerCalls(fake), 1);
}

TEST(AdbIdleShutdown, ExplicitShutdownStopsTheServerAtOnce)
{
    FakeAdbDevice fake;
    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    EXPECT_TRUE(fake.session()->idleShutdownPending());
    runTask(fake.transport().shutdownServerIfRunning());
    EXPECT_FALSE(fake.session()->idleShutdownPending());
    EXPECT_EQ(killServerCalls(fake), 1);
    EXPECT_TRUE(
        fake.logLines().contains(QStringLiteral("[ADB] shutdown(explicit) exit=0 stderr=")));

    runTask(fake.transport().shutdownServerIfIdle());
    EXPECT_EQ(killServerCalls(fake), 2);
    EXPECT_TRUE(fake.logLines().contains(QStringLiteral("[ADB] shutdown(idle-immediate): ") +
                                         fake.adbPath() + QStringLiteral(" kill-server")));
}

// On Linux and macOS adb's server is shared with scrcpy, Android Studio and the user's own
// adb: only one that a run of ours started (adb said so) may be stopped.
TEST(AdbIdleShutdown, OnlyAServerThisSessionStartedIsStopped)
{
    AdbOptions options = FakeAdbDevice::fastOptions();
    options.stopOnlyOwnServer = true;
    FakeAdbDevice fake(options);

    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    EXPECT_FALSE(fake.session()->startedServer());
    runTask(fake.transport().shutdownServerIfRunning());
    runTask(fake.transport().shutdownServerIfIdle());
    EXPECT_EQ(killServerCalls(fake), 0);
    EXPECT_TRUE(fake.logLines().contains(
        QStringLiteral("[ADB] shutdown(explicit) skipped: the ADB server was not started by "
                       "VeltoLink, other programs may be using it")));

    const QString flag = fake.scratch(QStringLiteral("server_start"));
    velto::test::writeFile(flag, {});
    ScopedEnv start("FAKE_ADB_SERVER_START_ONCE", flag.toUtf8());
    runTask(fake.session()->runAdb(fake.adbPath(), kDevicesArguments));
    EXPECT_TRUE(fake.session()->startedServer());
    runTask(fake.transport().shutdownServerIfRunning());
    EXPECT_EQ(killServerCalls(fake), 1);
    // Stopped: the next server may be someone else's again.
    EXPECT_FALSE(fake.session()->startedServer());
    runTask(fake.transport().shutdownServerIfRunning());
    EXPECT_EQ(killServerCalls(fake), 1);
}
