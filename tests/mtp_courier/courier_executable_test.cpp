// The built mtp_courier executable: command line shape and exit statuses.

#include "core/courier_cli.h"
#include "courier_test_support.h"
#include "platform/process_runner.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using velto::test::runTask;

namespace {

velto::ProcessOutcome runCourierExecutable(const QStringList &arguments)
{
    velto::ProcessRequest request{QStringLiteral(MTP_COURIER_EXECUTABLE), arguments};
    request.deadline = 60s;
    return runTask(velto::runProcess(request));
}

} // namespace

TEST(CourierExecutable, BadArgumentsPrintTheUsageAndEndWithStatus2)
{
    const std::vector<QStringList> cases = {
        {},
        {QStringLiteral("read")},
        {QStringLiteral("read"), QStringLiteral("dev")},
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
        {QStringLiteral("read"), QStringLiteral("dev"), QStringLiteral("p"), QStringLiteral("x"),
         QStringLiteral("y")},
    };
    for (const QStringList &arguments : cases) {
        const velto::ProcessOutcome outcome = runCourierExecutable(arguments);
        EXPECT_EQ(outcome.status, velto::ProcessOutcome::Status::exited);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.standardError.toStdString(), velto::courier::test::kUsage);
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
    }
}

TEST(CourierExecutable, UnknownDeviceFailsWithStatus1AndKeepsStandardOutputClean)
{
    // No attached device has this serial number (or there is no device at all).
    const QString device = QStringLiteral("velto-no-such-device-serial");
    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("read"), device, QStringLiteral("/sdcard/a.kmz")}, "read failed: 0x"},
        {{QStringLiteral("scan"), device, QStringLiteral("/sdcard/a.kmz")}, "overwrite failed: 0x"},
        {{QStringLiteral("scan"), device, QStringLiteral("dji.go.v5"), QStringLiteral("waypoint"),
          QString()},
         QByteArray()},
        {{QStringLiteral("scan-with-files"), device, QStringLiteral("dji.go.v5"),
          QStringLiteral("waypoint"), QString()},
         QByteArray()},
    };
    for (const Case &c : cases) {
        const velto::ProcessOutcome outcome = runCourierExecutable(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.standardOutput.isEmpty()) << outcome.standardOutput.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(outcome.standardError.contains(c.message))
                << outcome.standardError.toStdString();
        }
    }
}
