// Why a container could not be opened, as the pilot reads it, and the real executable's
// answer on a machine without usbmuxd.

#include "afc_courier_test_support.h"

#include "core/connect_failure_text.h"
#include "platform/process_runner.h"
#include "test_support.h"
#include "transports/ios/afc_output.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace velto::afccourier;
using velto::afccourier::fake::FakeContainerBackend;

TEST(AfcCourierConnect, EachFailureTellsThePilotWhatToDo)
{
    struct Case {
        ConnectFailure failure;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {{ConnectStage::usbmuxd, 0, {}}, "usbmuxd is not running"},
        {{ConnectStage::device, kIdeviceNoDevice, {}}, "plug it in with a cable and unlock it"},
        {{ConnectStage::lockdown, kLockdownPasswordProtected, {}}, "Unlock the iPhone"},
        {{ConnectStage::service, kLockdownPasswordProtected, {}}, "Unlock the iPhone"},
        {{ConnectStage::lockdown, kLockdownPairingDialogPending, {}},
         "Tap Trust on the iPhone and enter its passcode"},
        {{ConnectStage::lockdown, kLockdownUserDeniedPairing, {}},
         "Tap Trust on the iPhone and enter its passcode"},
        {{ConnectStage::lockdown, kLockdownInvalidHostId, {}},
         "Tap Trust on the iPhone and enter its passcode"},
        {{ConnectStage::lockdown, kLockdownMissingPairRecord, {}},
         "Tap Trust on the iPhone and enter its passcode"},
        {{ConnectStage::lockdown, kLockdownMuxError, {}}, "reconnect the cable"},
        {{ConnectStage::lockdown, -256, {}}, "lockdown error -256"},
        {{ConnectStage::houseArrest, 0, "ApplicationLookupFailed"},
         "DJI Fly (com.dji.golite) is not installed"},
        {{ConnectStage::houseArrest, 0, "Denied"}, "DJI Fly's documents (com.dji.golite): Denied"},
        {{ConnectStage::afc, 30, {}}, "AFC error 30"},
    };
    for (const Case &c : cases) {
        FakeContainerBackend backend;
        backend.connectFailure = c.failure;
        const auto run = test::runCommand(backend, {"ls", "-l", "Documents/wayline_mission"});
        EXPECT_EQ(run.status, kExitCannotConnect) << c.expected;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
        // A connection failure must never pass for an empty or missing folder.
        EXPECT_FALSE(velto::afc::containsNotFound(run.allText())) << run.err;
    }
}

#ifdef AFC_COURIER_EXECUTABLE
TEST(AfcCourierExecutable, WithoutUsbmuxdItSaysSoAndEndsWithStatus3)
{
    if (QFileInfo::exists(QStringLiteral("/var/run/usbmuxd")))
        GTEST_SKIP() << "usbmuxd runs on this machine";
    velto::ProcessRequest request{QStringLiteral(AFC_COURIER_EXECUTABLE),
                                  {QStringLiteral("--udid"), QStringLiteral("0000"),
                                   QStringLiteral("--documents"), QStringLiteral("com.dji.golite"),
                                   QStringLiteral("--"), QStringLiteral("ls"),
                                   QStringLiteral("Documents")}};
    request.deadline = 60s;
    request.environment = QProcessEnvironment::systemEnvironment();
    request.environment->remove(QStringLiteral("USBMUXD_SOCKET_ADDRESS"));
    const velto::ProcessOutcome outcome = velto::test::runTask(velto::runProcess(request));
    EXPECT_EQ(outcome.exitCode, kExitCannotConnect);
    EXPECT_TRUE(outcome.stderrText().contains(QStringLiteral("usbmuxd is not running")))
        << outcome.stderrText().toStdString();
}

TEST(AfcCourierExecutable, ABadCommandLinePrintsTheUsage)
{
    velto::ProcessRequest request{QStringLiteral(AFC_COURIER_EXECUTABLE), {QStringLiteral("ls")}};
    request.deadline = 60s;
    const velto::ProcessOutcome outcome = velto::test::runTask(velto::runProcess(request));
    EXPECT_EQ(outcome.exitCode, kExitUsage);
    EXPECT_EQ(outcome.stderrText().toStdString(), usageText());
}
#endif
