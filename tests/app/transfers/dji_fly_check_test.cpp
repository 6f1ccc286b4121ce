// The DJI Fly indicator: which ADB serial reaches the selected phone, and what the fake adb
// says about DJI Fly there.

#include "app/transfers/dji_fly_check.h"

#include "fake_adb_device.h"
#include "fake_device_transport.h"
#include "scripted_user_prompts.h"
#include "test_support.h"
#include "transports/transport_registry.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

const Device kAdbPixel{"SER1", "Pixel 7", ConnectionType::adb};
const Device kAdbOther{"SER2", "Galaxy S23", ConnectionType::adb};
const Device kAdbPixelTwin{"SER3", "Pixel 7 Pro", ConnectionType::adb};
const Device kMtpPixel{"usb:1", "Pixel 7", ConnectionType::mtp};
const Device kIphone{"UDID", "iPhone", ConnectionType::iosAfc};

TEST(DjiFlyAdbPeer, OneMatchingAdbEntryReachesAnMtpPhone)
{
    struct Case {
        const char *name;
        Device device;
        QList<Device> devices;
        bool found;
        const char *serial;
    };
    const Case cases[] = {
        {"adb device is its own peer", kAdbPixel, {}, true, "SER1"},
        {"ios has none", kIphone, {kAdbPixel}, false, ""},
        {"mtp without adb entries", kMtpPixel, {kMtpPixel}, false, ""},
        {"mtp with its twin", kMtpPixel, {kMtpPixel, kAdbPixel, kAdbOther}, true, "SER1"},
        {"mtp with two matching names",
         kMtpPixel,
         {kMtpPixel, kAdbPixel, kAdbPixelTwin},
         false,
         ""},
        {"mtp with no matching name", kMtpPixel, {kMtpPixel, kAdbOther}, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AdbPeerResolution peer = DjiFlyCheck::resolveAdbPeer(c.device, c.devices);
        EXPECT_EQ(peer.found, c.found);
        EXPECT_EQ(peer.serial, c.serial);
    }
}

class DjiFlyCheckTest : public ::testing::Test {
protected:
    DjiFlyCheckTest()
    {
        registry.add(ConnectionType::adb,
                     std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
        auto mtpTransport = std::make_unique<FakeDeviceTransport>();
        mtp = mtpTransport.get();
        registry.add(ConnectionType::mtp, std::move(mtpTransport));
        devices.setSmartMode(false);
        check.setDelay([](int) -> QCoro::Task<void> { co_return; });
    }
    void plug(const QString &adbListing, QList<Device> mtpDevices,
              std::optional<Device> choose = {})
    {
        fake.setListing(adbListing);
        mtp->devices = std::move(mtpDevices);
        runTask(devices.refreshDevices());
        if (choose)
            runTask(devices.selectDevice(*choose));
    }

    FakeAdbDevice fake;
    TransportRegistry registry;
    FakeDeviceTransport *mtp = nullptr;
    ScriptedUserPrompts prompts;
    QStringList lines;
    DeviceController devices{registry, prompts, [this](const QString &l) {
                                 lines << l;
                             }};
    DjiFlyCheck check{registry, devices, prompts, [this](const QString &l) {
                          lines << l;
                      }};
};

TEST_F(DjiFlyCheckTest, StatesFollowTheProbeOnTheResolvedSerial)
{
    runTask(check.refreshDjiFlyCheckState());
    EXPECT_EQ(check.state(), DjiFlyCheckState::hidden);

    // DJI Fly runs on the phone reached over ADB.
    fake.answer("SER1", "pidof dji.go.v5", "4242\n");
    plug("SER1 device product:p7 model:Pixel_7 device:p7 transport_id:1", {});
    runTask(check.refreshDjiFlyCheckState());
    EXPECT_EQ(check.state(), DjiFlyCheckState::open);
    EXPECT_EQ(check.serial(), "SER1");

    // Reachable, but DJI Fly does not run: no indicator, the serial is kept for the dialog.
    fake.answer("SER1", "pidof dji.go.v5", "", 1);
    runTask(check.refreshDjiFlyCheckState());
    EXPECT_EQ(check.state(), DjiFlyCheckState::hidden);
    EXPECT_EQ(check.serial(), "SER1");

    // An MTP device with no ADB twin cannot be verified.
    plug("", {kMtpPixel});
    runTask(check.refreshDjiFlyCheckState());
    EXPECT_EQ(check.state(), DjiFlyCheckState::unknown);
    EXPECT_FALSE(check.serial().has_value());
}

TEST_F(DjiFlyCheckTest, TheDialogClosesDjiFlyOverAdbAndChecksAgain)
{
    fake.answer("SER1", "pidof dji.go.v5", "4242\n");
    fake.answer("SER1", "am force-stop dji.go.v5", "");
    plug("SER1 device product:p7 model:Pixel_7 device:p7 transport_id:1", {});
    runTask(check.refreshDjiFlyCheckState());
    ASSERT_EQ(check.state(), DjiFlyCheckState::open);

    prompts.answers.enqueue(1);
    runTask(check.showDjiFlyStateDialog());
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].title, "DJI Fly is open");
    EXPECT_EQ(prompts.asked[0].buttons.size(), 2);
    EXPECT_TRUE(lines.contains("Requested DJI Fly close via ADB on SER1."));
    EXPECT_EQ(prompts.notices.last().text, "DJI Fly close command sent.");
    const QList<FakeAdbCall> calls = fake.calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const FakeAdbCall &call) {
        return call.argv.join(' ').endsWith("shell am force-stop dji.go.v5");
    }));
    const int generation = check.generation();
    EXPECT_GE(generation, 2);
}

} // namespace
