#include "controller_fixture.h"

#include "app/devices/device_naming.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
#include "sample_devices.h"
#include "test_support.h"

#include "platform/error_hooks.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace velto;
using namespace velto::app;
using velto::test::ControllerFixture;
using velto::test::runTask;
using namespace velto::test;

namespace {

using DeviceControllerTest = ControllerFixture;

QCoro::Task<void> askUntilAnswered(UserPrompts *prompts, Prompt prompt, bool *answered)
{
    co_await prompts->ask(std::move(prompt));
    *answered = true;
}

TEST_F(DeviceControllerTest, ScansRunTogetherAndAreAppliedInPriorityOrder)
{
    adb->devices = {kPixelAdb, kPixelAdb}; // one listing may repeat a device
    adb->answerAfterMs = 40;               // the slowest still comes first
    mtp->devices = {kPixelMtp,
                    {"mtp-wpd:R0M", "MTP DJI RC", ConnectionType::mtp},
                    {"mtp-wpd:Q0", "MTP Galaxy (generic)", ConnectionType::mtp}};
    ios->devices = {kIphone};
    runTask(controller->refreshDevices());

    QStringList order;
    for (const Device &device : controller->devices())
        order.append(device.id);
    EXPECT_EQ(order,
              (QStringList{"SER1", "mtp-wpd:UElY", "mtp-wpd:R0M", "mtp-wpd:Q0", "ios-afc:0001"}));
    const QStringList expected = {
        "Refreshing connected devices...",
        "Starting ADB device scan...",
        "Starting MTP device scan...",
        "Starting iOS device scan...",
        "Priority device scans running in parallel: ADB -> MTP -> iOS.",
        "ADB devices found: 2.",
        "MTP devices found: 3.",
        "iOS devices found: 1.",
        "Total devices found: 5.",
    };
    EXPECT_EQ(lines, expected);
    const auto &verdicts = controller->mtpReadabilityByKey();
    EXPECT_EQ(verdicts.size(), 2);
    EXPECT_EQ(verdicts.value("ConnectionType.mtp:mtp-wpd:R0M"),
              MtpUsbReadabilityIssue::djiRcUnsupported);
    EXPECT_EQ(verdicts.value("ConnectionType.mtp:mtp-wpd:Q0"),
              MtpUsbReadabilityIssue::likelyNotFileTransfer);
    // Smart mode: iOS ranks first.
    EXPECT_EQ(selectedIds(), QStringList{"ios-afc:0001"});
    EXPECT_EQ(missionLoads.size(), 1);
    EXPECT_FALSE(controller->isRefreshing());
}

// A device a transport saw but could not list (an unauthorized phone) is explained once in
// the console and stays on the indicator until it is gone.
TEST_F(DeviceControllerTest, ConnectionHintsAreLoggedOnceAndFollowTheTransports)
{
    const QString allow = QStringLiteral("Allow USB debugging on the phone: unlock it.");
    const QString held = QStringLiteral("The phone Pixel 7 is in use by another program.");
    QSignalSpy changed(controller.get(), &DeviceController::connectionHintsChanged);
    adb->hints = {allow};
    mtp->hints = {held, allow};
    runTask(controller->refreshDevices());
    EXPECT_EQ(controller->connectionHints(), (QStringList{allow, held}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("Hint: ")),
              (QStringList{"Hint: " + allow, "Hint: " + held}));

    // The same state again: nothing new to say.
    runTask(controller->refreshDevices());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("Hint: ")).size(), 2);

    adb->hints.clear();
    mtp->hints.clear();
    runTask(controller->refreshDevices());
    EXPECT_TRUE(controller->connectionHints().isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(DeviceControllerTest, AFailingTransportContributesNothingAndTheOthersStand)
{
    adb->error = "adb: Operation not permitted";
    mtp->devices = {kPixelMtp};
    ios->error = iosAfcWindowsToolsMissingError().text();
    QSignalSpy iosProblems(controller.get(), &DeviceController::iosSupportProblem);
    runTask(controller->refreshDevices());

    ASSERT_EQ(controller->devices().size(), 1);
    EXPECT_EQ(controller->devices().first().id, kPixelMtp.id);
    EXPECT_EQ(countLines("ADB device scan error: adb: Operation not permitted"), 1);
    EXPECT_EQ(countLines("Hint: on macOS this usually means app sandbox blocks ADB subprocesses."),
              1);
    EXPECT_EQ(countLines("iOS device scan error: IOS_AFC_WINDOWS_TOOLS_MISSING: iOS AFC tools "
                         "are missing in this Windows build."),
              1);
    EXPECT_FALSE(lines.join('\n').contains("ADB devices found"));
    EXPECT_EQ(countLines("Total devices found: 1."), 1);

    ASSERT_EQ(iosProblems.size(), 1);
    EXPECT_EQ(iosProblems.first().at(0).toString(), "IOS_AFC_WINDOWS_TOOLS_MISSING");
    ASSERT_TRUE(QTest::qWaitFor([this] { return prompts.asked.size() == 1; }, 1000));
    EXPECT_EQ(prompts.asked.first().body, ios->error.value());
}

TEST_F(DeviceControllerTest, PlainIosNoticesShareTheGuardOfTheAppleSupportDialogs)
{
    // Each problem's notice, while the phone stays attached and refreshes keep finding a
    // problem: none may open over another iOS support dialog, whichever problem it shows.
    const struct {
        const char *title;
        QString error;
    } cases[] = {
        {"iphoneAfcToolsMissing", iosAfcWindowsToolsMissingError().text()},
        {"iphoneAfcToolsMissing", iosAfcSystemToolsMissingError(QStringLiteral("usbmuxd")).text()},
        {"appleSupportMissingTitle", iosAfcAppleMobileDeviceSupportMissingError().text()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        prompts.asked.clear();
        ios->error = c.error;
        runTask(controller->refreshDevices());
        ASSERT_TRUE(QTest::qWaitFor([this] { return prompts.asked.size() == 1; }, 1000));
        EXPECT_EQ(prompts.asked.first().title, l10n::tr(QString::fromLatin1(c.title)));
        // The key the setup offer, the AFC tools dialog and the setup result carry.
        EXPECT_EQ(prompts.asked.first().guardKey, "iosSupportDialog");
    }

    // While a setup runs in the Apple support dialog, the next refresh's notice stays shut.
    Prompt setup;
    setup.guardKey = QStringLiteral("iosSupportDialog");
    setup.live = std::make_shared<LivePrompt>();
    PromptButton install{QStringLiteral("Install"), true};
    install.keepsOpen = true;
    setup.buttons = {install};
    prompts.answers.enqueue(0);
    bool setupEnded = false;
    QCoro::Task<void> running = askUntilAnswered(&prompts, setup, &setupEnded);
    prompts.asked.clear();
    runTask(controller->refreshDevices());
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(prompts.refused, QStringList{"iosSupportDialog"});
    setup.live->finish(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return setupEnded; }, 1000));
}

TEST_F(DeviceControllerTest, AppleSupportErrorIsReportedOnlyThroughTheSignalWhenDialogsTakeOver)
{
    ios->error = QStringLiteral("wrapped: ") + iosAfcAppleMobileDeviceSupportMissingError().text();
    controller->setShowsPlainIosErrorPrompts(false);
    QSignalSpy iosProblems(controller.get(), &DeviceController::iosSupportProblem);
    runTask(controller->refreshDevices());
    ASSERT_EQ(iosProblems.size(), 1);
    EXPECT_EQ(iosProblems.first().at(0).toString(), "IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING");
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(DeviceControllerTest, AHangingTransportDelaysOnlyUpToItsDeadlineAndNeverBlocksTheLoop)
{
    adb->devices = {kPixelAdb};
    mtp->answerAfterMs = 150; // a PowerShell run cut off by its deadline
    mtp->error = "MTP scan timed out";
    bool loopRanMeanwhile = false;
    QTimer::singleShot(20, [&] { loopRanMeanwhile = controller->isRefreshing(); });

    runDetached(controller->refreshDevices(), "test refresh");
    EXPECT_TRUE(controller->isRefreshing());
    // A second refresh while one runs does nothing.
    runTask(controller->refreshDevices());
    EXPECT_EQ(adb->scans, 1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !controller->isRefreshing(); }, 5000));
    EXPECT_TRUE(loopRanMeanwhile);
    ASSERT_EQ(controller->devices().size(), 1);
    EXPECT_EQ(controller->devices().first().id, kPixelAdb.id);
    EXPECT_EQ(countLines("MTP device scan error: MTP scan timed out"), 1);
}

TEST_F(DeviceControllerTest, SelectionSurvivesRelabellingWithoutReloadingMissions)
{
    adb->devices = {kPixelAdb, {"SER2", "Galaxy", ConnectionType::adb}};
    controller->setSmartMode(false);
    runTask(controller->refreshDevices());
    runTask(controller->selectDevice(adb->devices.at(1)));
    ASSERT_EQ(missionLoads.size(), 2);

    adb->devices[1].name = "Galaxy S23";
    QSignalSpy cleared(controller.get(), &DeviceController::selectedDeviceMissionCleared);
    runTask(controller->refreshDevices());
    EXPECT_EQ(controller->selectedDevice()->name, "Galaxy S23");
    EXPECT_EQ(missionLoads.size(), 2);
    EXPECT_EQ(cleared.size(), 0);
    EXPECT_EQ(countLines("Selected device unchanged. Mission refresh skipped."), 1);
    EXPECT_EQ(controller->selectorLabel(*controller->selectedDevice()), "ADB - Galaxy S23");
}

TEST_F(DeviceControllerTest, GenericMtpNameKeepsTheEarlierNameButIsJudgedUnreadable)
{
    const Device controllerRc{"mtp-wpd:UkM", "MTP DJI RC 2", ConnectionType::mtp};
    mtp->devices = {controllerRc};
    runTask(controller->refreshDevices());
    mtp->devices = {{controllerRc.id, "MTP DJI RC 2 (generic)", ConnectionType::mtp}};
    runTask(controller->refreshDevices());
    ASSERT_EQ(controller->devices().size(), 1);
    EXPECT_EQ(controller->devices().first().name, "MTP DJI RC 2");
    EXPECT_EQ(controller->mtpReadabilityIssueFor(controller->devices().first()),
              MtpUsbReadabilityIssue::likelyNotFileTransfer);
    EXPECT_TRUE(controller->selectedDeviceHasReadabilityIssue());
}

TEST_F(DeviceControllerTest, GenericLabelPromotionRelabelsListAndSelection)
{
    const Device generic{"mtp-wpd:Q0", "MTP Galaxy (generic)", ConnectionType::mtp};
    mtp->devices = {generic};
    runTask(controller->refreshDevices());
    QSignalSpy changed(controller.get(), &DeviceController::devicesChanged);
    controller->promoteGenericMtpDeviceLabel(generic);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(controller->devices().first().name, "MTP Galaxy");
    EXPECT_EQ(controller->selectedDevice()->name, "MTP Galaxy");
    controller->promoteGenericMtpDeviceLabel(controller->devices().first());
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(DeviceControllerTest, TwoUnchangedManualRefreshesAskForAMissionsReload)
{
    adb->devices = {kPixelAdb};
    runTask(controller->refreshDevices());
    QSignalSpy reloads(controller.get(), &DeviceController::missionsReloadRequested);

    runTask(controller->onRefreshPressed());
    EXPECT_EQ(countLines("Device list unchanged after refresh (1/2)."), 1);
    EXPECT_EQ(reloads.size(), 0);
    runTask(controller->onRefreshPressed());
    EXPECT_EQ(countLines("Device list unchanged after refresh (2/2)."), 1);
    EXPECT_EQ(countLines("Device list unchanged for 2 consecutive refreshes. Refreshing missions."),
              1);
    ASSERT_EQ(reloads.size(), 1);
    EXPECT_EQ(reloads.first().at(0).value<Device>().id, kPixelAdb.id);
    EXPECT_EQ(controller->unchangedRefreshCount(), 0);

    // A change resets the count; missions already loading are not reloaded.
    runTask(controller->onRefreshPressed());
    adb->devices.append({"SER2", "Galaxy", ConnectionType::adb});
    runTask(controller->onRefreshPressed());
    EXPECT_EQ(controller->unchangedRefreshCount(), 0);
    missionsLoading = true;
    runTask(controller->onRefreshPressed());
    runTask(controller->onRefreshPressed());
    EXPECT_EQ(reloads.size(), 1);
}

TEST_F(DeviceControllerTest, FirstRefreshOfAnEmptyListIsNotCountedAsUnchanged)
{
    runTask(controller->onRefreshPressed());
    runTask(controller->onRefreshPressed());
    EXPECT_FALSE(lines.join('\n').contains("unchanged after refresh"));
    EXPECT_EQ(controller->unchangedRefreshCount(), 0);
}

TEST_F(DeviceControllerTest, SixPressesIn25SecondsWarnOnce)
{
    const QString warning = "Frequent refresh detected. MTP can fail if Google Drive or Apple "
                            "Preview is using USB resources.";
    for (int press = 0; press < 5; ++press) {
        runTask(controller->onRefreshPressed());
        advanceSeconds(4);
    }
    EXPECT_EQ(countLines(warning), 0);
    runTask(controller->onRefreshPressed()); // sixth press, 20 s after the first
    EXPECT_EQ(countLines(warning), 1);
    advanceSeconds(2);
    runTask(controller->onRefreshPressed()); // within 20 s of the warning
    EXPECT_EQ(countLines(warning), 1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !prompts.asked.isEmpty(); }, 1000));
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.asked.size(), 1);
    const app::Prompt &dialog = prompts.asked.first();
    EXPECT_EQ(dialog.title, l10n::tr("deviceNotFoundTitle"));
    EXPECT_EQ(dialog.body, l10n::tr("deviceNotFoundBody"));
    EXPECT_EQ(dialog.widthPx, 520);
    ASSERT_EQ(dialog.buttons.size(), 1);
    EXPECT_EQ(dialog.buttons.first().text, l10n::tr("close"));
    EXPECT_FALSE(dialog.guardKey.isEmpty());

    // Presses keep coming: once the spacing has passed, the warning may come again.
    for (int press = 0; press < 6; ++press) {
        advanceSeconds(4);
        runTask(controller->onRefreshPressed());
    }
    EXPECT_EQ(countLines(warning), 2);
}

TEST_F(DeviceControllerTest, SpreadOutPressesNeverWarn)
{
    for (int press = 0; press < 12; ++press) {
        runTask(controller->onRefreshPressed());
        advanceSeconds(5.1);
    }
    EXPECT_FALSE(lines.join('\n').contains("Frequent refresh"));
}

TEST_F(DeviceControllerTest, NoTransportsMeansNoRefresh)
{
    TransportRegistry empty;
    DeviceController bare(empty, prompts, [this](const QString &line) { lines.append(line); });
    runTask(bare.refreshDevices());
    EXPECT_EQ(lines, QStringList{"No transport configured."});
}

TEST_F(DeviceControllerTest, TwinsShowOnceInSmartModeAndTwiceInManualMode)
{
    adb->devices = {kPixelAdb};
    mtp->devices = {kPixelMtp};
    runTask(controller->refreshDevices());
    EXPECT_EQ(controller->devicesForCurrentMode().size(), 1);
    EXPECT_EQ(controller->selectedDevice()->id, kPixelMtp.id);
    EXPECT_EQ(controller->selectorLabel(*controller->dropdownSelectedDevice()), "Pixel 7");

    controller->setSmartMode(false);
    EXPECT_EQ(controller->devicesForCurrentMode().size(), 2);
    runTask(controller->refreshDevices());
    // Manual mode keeps what smart mode chose; a fresh choice would be ADB.
    EXPECT_EQ(controller->selectedDevice()->id, kPixelMtp.id);
    EXPECT_EQ(controller->selectorLabel(*controller->dropdownSelectedDevice()), "MTP - Pixel 7");
}

TEST_F(DeviceControllerTest, ChoosingTheSelectedDeviceAgainDoesNothing)
{
    adb->devices = {kPixelAdb};
    runTask(controller->refreshDevices());
    QSignalSpy changed(controller.get(), &DeviceController::devicesChanged);
    runTask(controller->selectDevice({kPixelAdb.id, "renamed", ConnectionType::adb}));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(missionLoads.size(), 1);
}

} // namespace
