// Ctrl+C and SIGTERM in veltolink-cli: the first asks the work to stop (also CPU-bound work
// that keeps the event loop busy), a second ends the program at once.
#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "core/work_interruption.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace velto;
using namespace velto::test;

namespace {

// The readers check the flag between steps, so an interrupt stops a long parse or render
// at once instead of after it (the signal handler sets the flag while the loop is busy).
TEST(CliInterrupt, RequestedInterruptionStopsTheReaders)
{
    const QByteArray kmz = makeKmz(syntheticWaylines(40));
    struct Case {
        const char *name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"count",
         [&] {
             KmzWaypointParser::inspect(kmz);
         }},
        {"details",
         [&] {
             KmzMissionDetailsParser::parse(kmz);
         }},
        {"preview",
         [&] {
             KmzWaypointParser::generatePreviewPng(kmz, std::nullopt);
         }},
    };
    ASSERT_TRUE(KmzWaypointParser::generatePreviewPng(kmz, std::nullopt).has_value());
    requestWorkInterruption();
    // Lowered again whatever happens: the other tests of this program share the flag.
    const auto lower = qScopeGuard([] { clearWorkInterruption(); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), WorkInterrupted);
    }
    // A render in a worker gives no picture instead.
    EXPECT_FALSE(
        KmzWaypointParser::generatePreviewPngInBackground(kmz, std::nullopt).result().has_value());
    clearWorkInterruption();
    EXPECT_TRUE(KmzMissionDetailsParser::parse(kmz).has_value());
}

TEST(CliInterrupt, ASecondSignalEndsTheProgramAtOnce)
{
    FakeBin bin;
    QTemporaryDir home;
    const QString pidFile = home.filePath(QStringLiteral("adb.pid"));
    // adb that never answers (and cannot be cancelled by the listing).
    bin.installShell(
        QStringLiteral("adb"),
        QStringLiteral("echo $$ > '%1.tmp'; mv '%1.tmp' '%1'; exec sleep 60").arg(pidFile));
    bin.installShell(QStringLiteral("idevice_id"), QStringLiteral("exit 0"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.setWorkingDirectory(home.path());
    cli.start(cliPath(), {QStringLiteral("devices")});
    ASSERT_TRUE(cli.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pidFile); }, 20000));

    ::kill(static_cast<pid_t>(cli.processId()), SIGTERM);
    QTest::qWait(300);
    ::kill(static_cast<pid_t>(cli.processId()), SIGTERM);
    const bool ended = cli.waitForFinished(10000);
    const int status = cli.exitCode();
    if (!ended) {
        cli.kill();
        cli.waitForFinished();
    }
    ::kill(static_cast<pid_t>(readFile(pidFile).trimmed().toLongLong()), SIGKILL);
    EXPECT_TRUE(ended);
    EXPECT_EQ(status, 128 + SIGTERM);
}

} // namespace
