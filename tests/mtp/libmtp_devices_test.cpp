// Phones reached through libmtp: reading `mtp_courier devices`, and which of them a GVFS
// mount already serves.

#include "transports/mtp/libmtp_devices.h"

#include <gtest/gtest.h>

using namespace velto::mtp;

namespace {

LibmtpAttached attached(const QString &location, const QString &serial)
{
    LibmtpAttached device;
    device.location = location;
    device.serial = serial;
    device.opened = true;
    return device;
}

} // namespace

TEST(LibmtpDevices, ReadsTheCouriersAnswer)
{
    const QByteArray output =
        R"([{"location":"001/007","vendorId":"2ca3","productId":"001f","vendor":"DJI",)"
        R"("product":"RC","serial":"5YSN","friendlyName":"","storages":["Internal"],)"
        R"("opened":true},{"location":"","serial":"dropped"},)"
        R"({"location":"002/003","vendorId":"18d1","productId":"4ee1","opened":false}])"
        "\n";
    const auto devices = parseCourierDevicesOutput(output);
    ASSERT_TRUE(devices.has_value());
    ASSERT_EQ(devices->size(), 2);
    EXPECT_EQ(devices->at(0).serial, QStringLiteral("5YSN"));
    EXPECT_EQ(devices->at(0).storages, QStringList{QStringLiteral("Internal")});
    EXPECT_TRUE(devices->at(0).opened);
    EXPECT_EQ(libmtpDeviceName(devices->at(0)), QStringLiteral("MTP DJI RC"));
    EXPECT_EQ(courierDevicePathFor(devices->at(0)), QStringLiteral("5YSN"));
    EXPECT_FALSE(devices->at(1).opened);
    EXPECT_EQ(courierDevicePathFor(devices->at(1)), QStringLiteral("002/003"));
    EXPECT_EQ(libmtpDeviceName(devices->at(1)), QStringLiteral("MTP 002/003"));
    EXPECT_TRUE(heldDeviceHint(devices->at(1)).contains(QStringLiteral("USB 18d1:4ee1")));
    EXPECT_TRUE(heldDeviceHint(devices->at(1)).contains(QStringLiteral("gio mount -u")));

    EXPECT_FALSE(parseCourierDevicesOutput("devices failed: 0x80004001").has_value());
    EXPECT_TRUE(parseCourierDevicesOutput("[]\n")->isEmpty());
}

TEST(LibmtpDevices, AGvfsMountServesTheDeviceOfItsSerialOrUsbLocation)
{
    struct Case {
        const char *what;
        LibmtpAttached device;
        QStringList roots;
        bool served;
    };
    const QString gvfs = QStringLiteral("/run/user/1000/gvfs/");
    const Case cases[] = {
        {"serial at the end of the host",
         attached("001/007", "R58M12345"),
         {gvfs + "mtp:host=SAMSUNG_SAMSUNG_Android_R58M12345"},
         true},
        {"USB location, URL-encoded",
         attached("001/007", ""),
         {gvfs + "mtp:host=%5Busb%3A001%2C007%5D"},
         true},
        {"another phone's mount",
         attached("001/007", "R58M12345"),
         {gvfs + "mtp:host=Google_Pixel_7_2A111FDH2001Q"},
         false},
        {"another USB location",
         attached("001/008", ""),
         {gvfs + "mtp:host=%5Busb%3A001%2C007%5D"},
         false},
        {"an afc mount is no MTP mount",
         attached("001/007", "00008030"),
         {gvfs + "afc:host=00008030"},
         false},
        {"a plain folder named after the serial",
         attached("001/007", "R58M12345"),
         {"/media/pilot/R58M12345"},
         false},
        {"no mounts", attached("001/007", "R58M12345"), {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(servedByGvfsMount(c.device, c.roots), c.served) << c.what;
}
