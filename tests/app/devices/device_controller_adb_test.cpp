// The controller and the watcher over the real ADB transport talking to the fake adb: a
// phone appears, the transport learns that the selection uses ADB, and unplugging it is
// noticed by the next watcher tick.

#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "fake_adb_device.h"
#include "scripted_user_prompts.h"
#include "test_support.h"
#include "transports/transport_registry.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

TEST(DeviceControllerOverFakeAdb, PhoneAppearsIsSelectedAndItsUnpluggingIsNoticed)
{
    FakeAdbDevice fake;
    TransportRegistry registry;
    registry.add(ConnectionType::adb,
                 std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
    ScriptedUserPrompts prompts;
    QStringList lines;
    DeviceController controller(registry, prompts,
                                [&lines](const QString &line) { lines.append(line); });
    controller.setSmartMode(false);
    UsbWatcherOptions options;
    options.listenToHotplugEvents = false;
    options.debugSink = [](const QString &) {
    };
    UsbWatcher watcher(controller, options);
    watcher.start();

    runTask(controller.refreshDevices());
    watcher.markStartupFinished();
    ASSERT_EQ(controller.devices().size(), 1);
    EXPECT_EQ(controller.selectedDevice()->id, "SER1");
    EXPECT_TRUE(fake.session()->selectedDeviceUsesAdb());
    EXPECT_EQ(controller.devicesForCurrentMode().size(), 1);
    EXPECT_TRUE(lines.contains("ADB devices found: 1."));
    // Only one priority kind: no parallel line.
    EXPECT_FALSE(lines.join('\n').contains("in parallel"));

    fake.setListing(QString());
    runTask(watcher.runTick());
    EXPECT_TRUE(lines.contains("USB change detected. Refreshing devices automatically..."));
    EXPECT_TRUE(controller.devices().isEmpty());
    EXPECT_FALSE(controller.selectedDevice().has_value());
    EXPECT_FALSE(fake.session()->selectedDeviceUsesAdb());
}

} // namespace
