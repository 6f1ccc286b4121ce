// Runs the real pty_shuttle over an interactive fake client in a pseudo terminal.

#include "platform/process_runner.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;
using velto::test::runTask;

namespace {

const QString kAppId = QStringLiteral("com.dji.golite");

class PtyShuttleRun : public ::testing::Test {
protected:
    QString commandsFile(const QByteArray &content)
    {
        return velto::test::writeFile(m_dir.filePath(QStringLiteral("commands.txt")), content);
    }
    QString startedFile() const { return m_dir.filePath(QStringLiteral("started.txt")); }

    // A guard, not a speed target: a hung relay fails instead of stalling the suite.
    ProcessOutcome run(const QStringList &arguments)
    {
        ProcessRequest request{QStringLiteral(VELTO_PTY_SHUTTLE_PATH), arguments};
        request.deadline = 60s;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_AFC_STARTED_FILE"), startedFile());
        request.environment = environment;
        ProcessOutcome outcome = runTask(runProcess(request));
        EXPECT_FALSE(outcome.timedOut());
        return outcome;
    }
    ProcessOutcome runFake(const QByteArray &commands, const QString &udid = QStringLiteral("u1"))
    {
        return run({fakeClient(), udid, kAppId, commandsFile(commands)});
    }
    // The interactive fake behind a launcher that names its interpreter.
    QString fakeClient(const QString &path = {})
    {
        return velto::test::writeFakeLauncher(
            path.isEmpty() ? m_dir.filePath(QStringLiteral("fake_afc_shell")) : path,
            QStringLiteral("fake_afc_shell.py"));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PtyShuttleRun, EveryCommandRunsIncludingALastOneWithoutLineEnd)
{
    for (const char *commands : {"ls\nget a b", "ls\r\nget a b", "ls\nget a b\n"}) {
        const ProcessOutcome outcome = runFake(commands);
        EXPECT_EQ(outcome.exitCode, 0) << commands;
        EXPECT_TRUE(outcome.standardOutput.contains("ran: ls\r\n"))
            << outcome.standardOutput.toStdString();
        EXPECT_TRUE(outcome.standardOutput.contains("ran: get a b\r\n"))
            << outcome.standardOutput.toStdString();
        EXPECT_TRUE(outcome.standardOutput.endsWith("ran: exit\r\nbye\r\n"))
            << outcome.standardOutput.toStdString();
        EXPECT_TRUE(outcome.standardError.isEmpty()) << outcome.standardError.toStdString();
    }
}

TEST_F(PtyShuttleRun, ClientRunsInATerminalOf160By900)
{
    const ProcessOutcome outcome = runFake("size\n");
    EXPECT_TRUE(outcome.standardOutput.contains("stdin is a terminal: True"))
        << outcome.standardOutput.toStdString();
    EXPECT_TRUE(outcome.standardOutput.contains("size 160x900\r\n"))
        << outcome.standardOutput.toStdString();
}

TEST_F(PtyShuttleRun, ClientExitStatusIsReturned)
{
    for (const int status : {0, 3, 42}) {
        const ProcessOutcome outcome = runFake("status " + QByteArray::number(status));
        EXPECT_EQ(outcome.exitCode, status);
        EXPECT_TRUE(outcome.standardOutput.contains("bye")) << outcome.standardOutput.toStdString();
    }
}

TEST_F(PtyShuttleRun, EmptyOrUnreadableCommandsFileDoesNotStartTheClient)
{
    const QString fake = fakeClient();
    const QString cases[] = {commandsFile({}), m_dir.filePath(QStringLiteral("missing.txt")),
                             m_dir.path()};
    for (const QString &file : cases) {
        const ProcessOutcome outcome = run({fake, QStringLiteral("u1"), kAppId, file});
        EXPECT_EQ(outcome.exitCode, 1) << file.toStdString();
        EXPECT_EQ(outcome.standardError, "commands file is empty or unreadable\n");
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(startedFile())) << file.toStdString();
    }
}

TEST_F(PtyShuttleRun, AnythingButFourArgumentsGivesTheUsage)
{
    const QString fake = fakeClient();
    const QString file = commandsFile("ls\n");
    const QStringList cases[] = {
        {},
        {fake, QStringLiteral("u1"), kAppId},
        {fake, QStringLiteral("u1"), kAppId, file, QStringLiteral("extra")},
    };
    for (const QStringList &arguments : cases) {
        const ProcessOutcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(outcome.standardError,
                  "usage:\n  pty_shuttle <afcclient_path> <udid> <app_id> <commands_file>\n");
        EXPECT_FALSE(QFileInfo::exists(startedFile()));
    }
}

TEST_F(PtyShuttleRun, PathsAndValuesWithBlanksArriveWhole)
{
    const QString client = m_dir.filePath(QStringLiteral("tools with blanks/afc client"));
    fakeClient(client);

    const ProcessOutcome outcome =
        run({client, QStringLiteral("my \"phone\""), kAppId, commandsFile("args\n")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    EXPECT_TRUE(outcome.standardOutput.contains(
        "<--udid>\r\n<my \"phone\">\r\n<--documents>\r\n<com.dji.golite>\r\n"))
        << outcome.standardOutput.toStdString();
    EXPECT_EQ(velto::test::readFile(startedFile()),
              "--udid\nmy \"phone\"\n--documents\n" + kAppId.toUtf8() + "\n");
}

TEST_F(PtyShuttleRun, LongCommandListsAndLongOutputAreRelayedWhole)
{
    // Far more than the terminal buffers hold in either direction: typing everything before
    // reading anything would leave both sides waiting on each other.
    QByteArray commands;
    for (int i = 0; i < 4000; ++i)
        commands += "get /Documents/mission-" + QByteArray::number(i) + ".kmz\n";
    commands += "spew 20000\nls last";
    const ProcessOutcome outcome = runFake(commands);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.standardOutput.contains("ran: get /Documents/mission-3999.kmz\r\n"));
    EXPECT_TRUE(outcome.standardOutput.contains("line 19999 of the spew\r\n"));
    EXPECT_TRUE(outcome.standardOutput.contains("ran: ls last\r\n"));
    EXPECT_TRUE(outcome.standardOutput.endsWith("ran: exit\r\nbye\r\n"));
}

TEST_F(PtyShuttleRun, ClientThatEndsByItselfIsDrainedAndItsStatusReturned)
{
    // The client leaves a descendant holding the terminal: its end is the client's exit,
    // not the end of the terminal.
    velto::test::FakeBin bin;
    const QString client = bin.installShell(
        QStringLiteral("quick_client"),
        QStringLiteral("(sleep 3 &)\nprintf 'first\\n'\nprintf 'last words\\n'\nexit 4"));
    const ProcessOutcome outcome =
        run({client, QStringLiteral("u1"), kAppId, commandsFile("ls\n")});
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_TRUE(outcome.standardOutput.contains("first\r\nlast words\r\n"))
        << outcome.standardOutput.toStdString();
}

TEST_F(PtyShuttleRun, ClientThatCannotStartFailsWithStatus1)
{
    const ProcessOutcome outcome = run({m_dir.filePath(QStringLiteral("no-such-client")),
                                        QStringLiteral("u1"), kAppId, commandsFile("ls\n")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.standardError.startsWith("execvp failed: "))
        << outcome.standardError.toStdString();
    EXPECT_TRUE(outcome.standardOutput.isEmpty());
}
