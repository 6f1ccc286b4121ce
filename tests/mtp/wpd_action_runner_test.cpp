/*
 * Drives WPD actions from a name and payload map to a PowerShell run and back to a result map,
 * against a fake shell and device. Tests that run a shell build their own FakeWpdWorld, steer it
 * through FAKE_WPD_ environment values and finish coroutines with runTask. The world's session is
 * the shared state: it remembers the resolved shell and queues the actions started on it. Proof
 * comes from the returned map, the raised error or the shell log.
 */
#include "qt_printers.h"
#include "transports/mtp/wpd_action_runner.h"

#include "core/errors.h"
#include "mtp_fake_device.h"
#include "transports/mtp/windows_shell_resolver.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::mtp;
using velto::test::FakeWpdWorld;
using velto::test::runTask;

namespace {

// Starts both actions before awaiting either, the way two screens would ask at once,
// and reports each outcome ("ok" or the error text) in call order.
QCoro::Task<QStringList> runTwoAtOnce(WpdSessionPtr session, QString first,
                                      QVariantMap firstPayload, QString second,
                                      QVariantMap secondPayload)
{
    // QCoro tasks begin running when called, not at co_await, so the session has both requests
    // before the first await. The order of these two calls is the order the queue must keep.
    QCoro::Task<QVariantMap> a = runWindowsWpdAction(session, first, firstPayload);
    QCoro::Task<QVariantMap> b = runWindowsWpdAction(session, second, secondPayload);
    QStringList outcomes;
    try {
        co_await std::move(a);
        outcomes << QStringLiteral("ok");
    } catch (const std::exception &error) {
        outcomes << errorText(error);
    }
    // A separate try block, so that an error from the first action cannot skip the second await;
    // the list ends up with two entries either way.
    try {
        co_await std::move(b);
        outcomes << QStringLiteral("ok");
    } catch (const std::exception &error) {
        outcomes << errorText(error);
    }
    co_return outcomes;
}

QVariantMap pathPayload(const QString &device, const QString &path)
{
    return {{QStringLiteral("devicePath"), velto::test::fakeShellPath(device)},
            {QStringLiteral("path"), path}};
}

} // namespace

TEST(WpdActionScript, IsEmbeddedAndSafeToPassAsOneCommandArgument)
{
    const QString script = wpdActionScriptText();
    ASSERT_FALSE(script.isEmpty()) << "the script resource is not linked in";
    // Windows command-line quoting mangles double quotes inside a -Command argument, and
    // the whole command line is limited to 32767 characters.
    EXPECT_FALSE(script.contains(QLatin1Char('"')));
    // At most 29999 characters pass, which leaves 2768 of the 32767 for the executable path and
    // its switches.
    EXPECT_LT(script.size(), 30000);
    EXPECT_TRUE(script.contains(QLatin1String("VELTOLINK_WPD_PAYLOAD_B64")));
    for (const char *action : {"devices", "exists", "list-dirs", "mtime", "mkdirp", "push", "pull",
                               "rm", "scan-dji-missions"}) {
        // Matches the quoted name followed by a brace, the form of a PowerShell switch branch, so
        // a mere mention of the action elsewhere does not count.
        EXPECT_TRUE(script.contains(QStringLiteral("'%1' {").arg(QLatin1String(action)))) << action;
    }
}

TEST(WindowsShellResolver, TakesTheFirstBareCandidateWhoseProbeSucceeds)
{
    FakeWpdWorld world;
    velto::test::FakeBin extra;
    // This shell is present but fails its probe, and it stands before pwsh in the candidate order.
    // The resolver therefore has to run a candidate, not just find it.
    extra.installShell(QStringLiteral("powershell"), QStringLiteral("exit 1"));
    const WindowsShell shell = runTask(findWindowsShell());
    EXPECT_TRUE(shell.found);
    EXPECT_EQ(shell.executable, QStringLiteral("pwsh"));
}

TEST(WindowsShellResolver, FallsBackToPowershellExeAndRemembersIt)
{
    FakeWpdWorld world;
    world.setEnv("FAKE_WPD_PROBE", "fail");
    const WindowsShell shell = runTask(world.session->windowsShell());
    EXPECT_FALSE(shell.found);
    // With no working shell the result still names an executable, so a later run fails on a
    // concrete program name.
    EXPECT_EQ(shell.executable, QStringLiteral("powershell.exe"));
    // Remembered for the session: a shell appearing later is not probed again.
    world.setEnv("FAKE_WPD_PROBE", QByteArray());
    EXPECT_FALSE(runTask(world.session->windowsShell()).found);
    // A fresh lookup succeeds now, which shows that the false just above came from the session's
    // memory and not from a failing probe.
    EXPECT_TRUE(runTask(findWindowsShell()).found);
}

TEST(WindowsShellResolver, CandidatesFollowSystemRootAndWindir)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("SystemRoot"), QStringLiteral("C:\\Windows"));
    // Set but empty: it must add no candidate, so the expected list has one absolute path, from
    // SystemRoot, before the bare names.
    environment.insert(QStringLiteral("WINDIR"), QString());
    EXPECT_EQ(windowsShellCandidates(environment),
              (QStringList{
                  QStringLiteral("C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe"),
                  QStringLiteral("powershell.exe"), QStringLiteral("powershell"),
                  QStringLiteral("pwsh.exe"), QStringLiteral("pwsh")}));
}

TEST(WpdActionRunner, ConcurrentActionsRunOneAfterAnotherInCallOrder)
{
    FakeWpdWorld world;
    world.addDevice(QStringLiteral("Pixel"));
    // The first action is the slow one: a second process started meanwhile would show up
    // between its start and end lines.
    world.setEnv("FAKE_WPD_MODE", "sleep:0.6");
    // Limits the delay to mtime. If the runs overlapped, list-dirs could start and end within
    // those 0.6 seconds and the log order would show it.
    world.setEnv("FAKE_WPD_MODE_ACTION", "mtime");
    const QStringList outcomes = runTask(
        runTwoAtOnce(world.session, QStringLiteral("mtime"),
                     pathPayload(QStringLiteral("Pixel"), QStringLiteral("/sdcard")),
                     QStringLiteral("list-dirs"), pathPayload(QStringLiteral("Pixel"), QString())));
    EXPECT_EQ(outcomes, (QStringList{QStringLiteral("ok"), QStringLiteral("ok")}));
    QStringList order;
    for (const QString &line : world.shellLog())
        order << line.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("start mtime"), QStringLiteral("end mtime"),
                           QStringLiteral("start list-dirs"), QStringLiteral("end list-dirs")}));
}

TEST(WpdActionRunner, AFailedRunDoesNotBlockTheNext)
{
    const struct {
        const char *mode;
        const char *firstOutcome;
    } cases[] = {
        {"crash", "Windows WPD bridge returned no parsable JSON for mtime"},
        {"invalid-json", "Windows WPD bridge returned no parsable JSON for mtime"},
        {"fail:copy failed", "Windows WPD bridge failed (mtime): copy failed"},
        {"no-namespace", "Windows WPD bridge failed (mtime): Cannot access This PC namespace"},
    };
    // The first two modes leave no usable reply, so the text names just the action; the other two
    // carry the bridge's own error after it. The "ok" for list-dirs in each case shows that a
    // failed run releases the queue.
    for (const auto &c : cases) {
        FakeWpdWorld world;
        world.addDevice(QStringLiteral("Pixel"));
        world.setEnv("FAKE_WPD_MODE", c.mode);
        world.setEnv("FAKE_WPD_MODE_ACTION", "mtime");
        const QStringList outcomes = runTask(runTwoAtOnce(
            world.session, QStringLiteral("mtime"),
            pathPayload(QStringLiteral("Pixel"), QStringLiteral("x")), QStringLiteral("list-dirs"),
            pathPayload(QStringLiteral("Pixel"), QString())));
        EXPECT_EQ(outcomes, (QStringList{QString::fromUtf8(c.firstOutcome), QStringLiteral("ok")}))
            << c.mode;
    }
}

TEST(WpdActionRunner, ReplyIsFoundAmidPowerShellNoise)
{
    for (const char *mode : {"warnings", "two-json", "trailing-invalid"}) {
        FakeWpdWorld world;
        world.addDevice(QStringLiteral("Pixel"));
        world.file(QStringLiteral("Pixel"), QStringLiteral("Internal shared storage/DCIM/a.jpg"),
                   "x");
        world.setEnv("FAKE_WPD_MODE", mode);
        const QVariantMap result = runTask(runWindowsWpdAction(
            world.session, QStringLiteral("list-dirs"),
            pathPayload(QStringLiteral("Pixel"), QStringLiteral("Internal shared storage"))));
        // The listing is a JSON array, so it arrives under "values". The file a.jpg lies one level
        // deeper and must not appear.
        EXPECT_EQ(result.value(QStringLiteral("values")).toStringList(),
                  QStringList{QStringLiteral("DCIM")})
            << mode;
    }
}

TEST(WpdActionRunner, PayloadReachesTheScriptOnlyThroughTheEnvironment)
{
    FakeWpdWorld world;
    // Text that would do harm if it were ever spliced into the script.
    const QString hostile =
        QStringLiteral("/sdcard/'; Remove-Item -Recurse C:\\ ; \"$(whoami)\" `n Ω ✈ 控制器");
    const QVariantMap payload{{QStringLiteral("devicePath"), hostile},
                              {QStringLiteral("path"), hostile}};
    runTask(runWindowsWpdAction(world.session, QStringLiteral("exists"), payload));
    const QStringList log = world.shellLog();
    ASSERT_FALSE(log.isEmpty());
    // Takes everything after the second space, since the logged JSON holds spaces of its own.
    // Comparing the parsed map then shows that quotes, backslashes and non-Latin text survived the
    // trip.
    const QString logged = log.first().section(QLatin1Char(' '), 2);
    EXPECT_EQ(QJsonDocument::fromJson(logged.toUtf8()).object().toVariantMap(), payload);
    EXPECT_FALSE(wpdActionScriptText().contains(QLatin1String("whoami")));
}

TEST(WpdActionRunner, AShellThatCannotStartIsRaisedAndTheQueueGoesOn)
{
    FakeWpdWorld world;
    world.setEnv("FAKE_WPD_PROBE", "fail");
    // The session resolves to the absent "powershell.exe".
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Two attempts on one session: the second would hang or differ if the first failure kept
        // its place in the queue. Code 127 is the usual shell status for a command that was not
        // found.
        try {
            runTask(runWindowsWpdAction(world.session, QStringLiteral("devices")));
            FAIL() << "no error";
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.errorCode(), 127);
            EXPECT_EQ(failure.executable(), QStringLiteral("powershell.exe"));
        }
    }
}
