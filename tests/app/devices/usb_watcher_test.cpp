#include "controller_fixture.h"

#include "app/devices/usb_watcher.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "sample_devices.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace velto;
using namespace velto::app;
using velto::test::kPixelAdb;
using velto::test::runTask;

namespace {

class UsbWatcherTest : public velto::test::ControllerFixture {
protected:
    UsbWatcherTest() { adb->devices = {kPixelAdb}; }

    // A watcher after start-up: the first refresh ran and its list is the reference.
    std::unique_ptr<UsbWatcher> startedWatcher(UsbWatcherOptions options = {})
    {
        options.listenToHotplugEvents = false;
        options.debugSink = [this](const QString &line) {
            debugLines.append(line);
        };
        auto watcher = std::make_unique<UsbWatcher>(*controller, options);
        watcher->start();
        runTask(controller->refreshDevices());
        watcher->markStartupFinished();
        lines.clear();
        return watcher;
    }

    QString pausedLine(int seconds) const
    {
        return l10n::tr("autoUsbRefreshPausedAfterNoChanges",
                        {{"seconds", QString::number(seconds)}});
    }

    QStringList debugLines;
};

TEST_F(UsbWatcherTest, ProbesEvery4SecondsWhenActiveAnd8WhenInactive)
{
    auto watcher = startedWatcher();
    EXPECT_TRUE(watcher->isTimerActive());
    EXPECT_EQ(watcher->currentIntervalMs(), 4000);
    watcher->setAppActive(false);
    EXPECT_TRUE(watcher->isTimerActive());
    EXPECT_EQ(watcher->currentIntervalMs(), 8000);
}

TEST_F(UsbWatcherTest, PausesAfterTheQuietPeriodOfTheActivationState)
{
    struct Case {
        bool active;
        int pauseSeconds;
    };
    for (const Case c : {Case{true, 80}, Case{false, 40}}) {
        SCOPED_TRACE(c.active ? "active" : "inactive");
        auto watcher = startedWatcher();
        watcher->setAppActive(c.active);
        controller->markDeviceChangeNow();
        advanceSeconds(c.pauseSeconds - 1);
        runTask(watcher->runTick());
        EXPECT_FALSE(watcher->isPaused());
        EXPECT_TRUE(watcher->isTimerActive());

        advanceSeconds(1);
        runTask(watcher->runTick());
        EXPECT_TRUE(watcher->isPaused());
        EXPECT_FALSE(watcher->isTimerActive());
        EXPECT_EQ(lines, QStringList{pausedLine(c.pauseSeconds)});

        // Paused ticks do nothing; user activity resumes with a fresh quiet period.
        const int scansBefore = adb->scans;
        runTask(watcher->runTick());
        EXPECT_EQ(adb->scans, scansBefore);
        watcher->markUserActivity();
        EXPECT_FALSE(watcher->isPaused());
        EXPECT_TRUE(watcher->isTimerActive());
        runTask(watcher->runTick());
        EXPECT_FALSE(watcher->isPaused());
        lines.clear();
    }
}

TEST_F(UsbWatcherTest, AChangedDeviceSetRefreshesTheList)
{
    auto watcher = startedWatcher();
    controller->resetUnchangedRefreshCount();
    adb->devices.append({"SER2", "Galaxy", ConnectionType::adb});
    advanceSeconds(30);
    runTask(watcher->runTick());

    EXPECT_EQ(controller->devices().size(), 2);
    EXPECT_EQ(debugLines,
              (QStringList{"[AUTO_USB] signature changed\nprev=adb|SER1\nlive=adb|SER1||adb|SER2\n",
                           "[AUTO_USB] added=adb|SER2 removed=-"}));
    EXPECT_EQ(lines.first(), "USB change detected. Refreshing devices automatically...");
    EXPECT_EQ(controller->autoWatcherSignature(), "adb|SER1||adb|SER2");
    EXPECT_EQ(controller->lastDeviceChangeAt(), now);
    EXPECT_FALSE(watcher->isTickInProgress());
}

TEST_F(UsbWatcherTest, AFailingTransportDuringAProbeCountsAsItsDevicesGone)
{
    auto watcher = startedWatcher();
    adb->error = "adb died";
    runTask(watcher->runTick());
    EXPECT_EQ(debugLines.value(1), "[AUTO_USB] added=- removed=adb|SER1");
    EXPECT_TRUE(controller->devices().isEmpty());
    EXPECT_TRUE(lines.contains("ADB device scan error: adb died"));
}

TEST_F(UsbWatcherTest, TicksWaitForStartupRefreshesAndOtherWork)
{
    UsbWatcherOptions options;
    options.listenToHotplugEvents = false;
    UsbWatcher watcher(*controller, options);
    adb->devices.append({"SER2", "Galaxy", ConnectionType::adb});
    runTask(watcher.runTick());
    EXPECT_EQ(adb->scans, 0); // start-up not finished

    watcher.markStartupFinished();
    bool sending = true;
    watcher.addBusyCheck([&sending] { return sending; });
    runTask(watcher.runTick());
    EXPECT_EQ(adb->scans, 0);

    sending = false;
    adb->answerAfterMs = 50;
    runDetached(controller->refreshDevices(), "refresh");
    ASSERT_TRUE(controller->isRefreshing());
    runTask(watcher.runTick());
    EXPECT_EQ(adb->scans, 1); // only the refresh's scan
    ASSERT_TRUE(QTest::qWaitFor([this] { return !controller->isRefreshing(); }, 5000));
}

TEST_F(UsbWatcherTest, TheTimerRunsTicks)
{
    UsbWatcherOptions options;
    options.activeIntervalMs = 5;
    auto watcher = startedWatcher(options);
    const int scansBefore = adb->scans;
    EXPECT_TRUE(QTest::qWaitFor([&] { return adb->scans >= scansBefore + 2; }, 5000));
}

TEST_F(UsbWatcherTest, ManualRefreshLiftsThePauseAndSaysSoInSmartMode)
{
    auto watcher = startedWatcher();
    advanceSeconds(80);
    runTask(watcher->runTick());
    ASSERT_TRUE(watcher->isPaused());

    runTask(controller->onRefreshPressed());
    EXPECT_FALSE(watcher->isPaused());
    EXPECT_TRUE(watcher->isTimerActive());
    EXPECT_EQ(controller->lastDeviceChangeAt(), now);
    ASSERT_EQ(prompts.notices.size(), 1);
    EXPECT_EQ(prompts.notices.first().text, l10n::tr("autoRefreshRestarted"));

    // Manual mode resumes without the note; an unpaused watcher stays as it is.
    controller->setSmartMode(false);
    advanceSeconds(80);
    runTask(watcher->runTick());
    runTask(controller->onRefreshPressed());
    EXPECT_FALSE(watcher->isPaused());
    runTask(controller->onRefreshPressed());
    EXPECT_EQ(prompts.notices.size(), 1);
}

TEST_F(UsbWatcherTest, SettingAndActivationControlTheWatcher)
{
    auto watcher = startedWatcher();
    watcher->setEnabled(false);
    EXPECT_FALSE(watcher->isTimerActive());
    watcher->markUserActivity();
    EXPECT_FALSE(watcher->isTimerActive());

    // Switching on probes at once.
    adb->devices.append({"SER2", "Galaxy", ConnectionType::adb});
    watcher->setEnabled(true);
    EXPECT_TRUE(watcher->isTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->devices().size() == 2; }, 5000));

    // Becoming active lifts a pause and probes at once.
    watcher->setAppActive(false);
    advanceSeconds(40);
    runTask(watcher->runTick());
    ASSERT_TRUE(watcher->isPaused());
    const int scansBefore = adb->scans;
    watcher->setAppActive(true);
    EXPECT_FALSE(watcher->isPaused());
    EXPECT_EQ(watcher->currentIntervalMs(), 4000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return adb->scans > scansBefore; }, 5000));
}

TEST_F(UsbWatcherTest, HotplugEventsAreDebouncedIntoOneTickThatAlsoWakesAPause)
{
    UsbWatcherOptions options;
    options.hotplugDebounceMs = 20;
    auto watcher = startedWatcher(options);
    advanceSeconds(80);
    runTask(watcher->runTick());
    ASSERT_TRUE(watcher->isPaused());

    const int scansBefore = adb->scans;
    adb->devices.append({"SER2", "Galaxy", ConnectionType::adb});
    for (int event = 0; event < 4; ++event)
        watcher->noteUsbHotplugEvent();
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller->devices().size() == 2; }, 5000));
    EXPECT_FALSE(watcher->isPaused());
    // One probe and one refresh, not one per event.
    EXPECT_EQ(adb->scans, scansBefore + 2);
}

} // namespace
