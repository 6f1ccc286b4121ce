// The controller and the watcher over the real ADB transport talking to the fake adb: a
// phone appears, the transport learns that the selection uses ADB, and unplugging it is
// noticed by the next watcher tick.

#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "fake_adb_device.h"
#include "missions/mission_service.h"
#include "scripted_user_prompts.h"
#include "test_support.h"
#include "transports/transport_registry.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

// The panel shows a phone's missions as soon as the walk has listed them, before the
// streamed read brings their counts; a read that then fails ends the load as a failure.
TEST(DeviceMissionsOverFakeAdb, RowsShowBeforeTheirCountsAndGoWhenTheLoadFails)
{
    FakeAdbDevice fake;
    const QString root = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
    const QString uuid = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001");
    writeFile(fake.hostPath(missionKmzPathIn(root, uuid)), "kmz");
    WaypointRootMemory roots;
    MissionService service(fake.transport(), roots, [](const QString &) {});
    DevicePreviewStore previews;
    DeviceMissionsController missions(previews);
    missions.setServiceLookup([&service](ConnectionType) { return &service; });
    QStringList shown;
    QObject::connect(&missions, &DeviceMissionsController::missionsChanged, [&] {
        if (!missions.missions().isEmpty())
            shown << missions.missions().first().uuid + (missions.isLoading() ? " loading" : "");
    });
    QStringList lines;
    QObject::connect(&missions, &DeviceMissionsController::logMessage,
                     [&lines](const QString &line) { lines << line; });

    // The streamed read never answers (its adb command hangs, which ends as a time-out).
    const ScopedEnv hang("FAKE_ADB_HANG", "exec-out");
    missions.setSelectedDevice(fake.device());
    runTask(missions.loadMissionsForSelectedDevice(false));
    EXPECT_EQ(shown, QStringList{uuid + " loading"});
    EXPECT_TRUE(missions.missions().isEmpty());
    EXPECT_TRUE(lines.last().startsWith("Mission scan error: ")) << lines.join('\n').toStdString();
}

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
