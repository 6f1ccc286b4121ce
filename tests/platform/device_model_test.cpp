#include "core/device.h"
#include "core/errors.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(DeviceModel, IdentityIsIdAndKindNotName)
{
    const Device a{QStringLiteral("X1"), QStringLiteral("Phone"), ConnectionType::adb};
    EXPECT_TRUE(sameDevice(
        a, Device{QStringLiteral("X1"), QStringLiteral("Renamed"), ConnectionType::adb}));
    EXPECT_FALSE(
        sameDevice(a, Device{QStringLiteral("X1"), QStringLiteral("Phone"), ConnectionType::mtp}));
    EXPECT_EQ(connectionTypeLabel(ConnectionType::adb), "ADB");
    EXPECT_EQ(connectionTypeLabel(ConnectionType::mtp), "MTP");
    EXPECT_EQ(connectionTypeLabel(ConnectionType::iosAfc), "iOS");
}

TEST(DeviceModel, CodedErrorsAreFoundInsideWrappingText)
{
    const QString wrapped =
        QStringLiteral("Device refresh failed: ") + iosAfcWindowsToolsMissingError().text();
    EXPECT_TRUE(errorTextContainsCode(wrapped, codes::iosAfcWindowsToolsMissing));
    EXPECT_FALSE(errorTextContainsCode(wrapped, codes::iosAfcAppleMobileDeviceSupportMissing));
    const CommandFailure failure(QStringLiteral("adb"), {QStringLiteral("devices")},
                                 QStringLiteral("ADB command failed"), 1);
    EXPECT_TRUE(QString::fromUtf8(failure.what()).contains("ADB command failed"));
    EXPECT_EQ(failure.errorCode(), 1);
}
