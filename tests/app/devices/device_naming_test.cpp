#include "app/devices/device_matching.h"
#include "app/devices/device_naming.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;

namespace {

Device adb(const QString &id, const QString &name)
{
    return {id, name, ConnectionType::adb};
}
Device mtp(const QString &id, const QString &name)
{
    return {id, name, ConnectionType::mtp};
}

struct NameCase {
    const char *input;
    const char *expected;
};

TEST(DeviceNamingTest, VendorNamesOfDjiControllersAreHumanised)
{
    const NameCase cases[] = {
        {"  DJI Katmai  ", "DJI RC (undefined)"},
        {"MTP KATMAI", "DJI RC (undefined)"},
        {"  DJI RC Pro ", "DJI RC Pro"},
        {" MTP Mercury ", "MTP Mercury"}, // says "rc": only trimmed
        {" Pixel 7 ", " Pixel 7 "},       // untouched, not even trimmed
        {"   ", "   "},
    };
    for (const auto &c : cases) {
        const Device cleaned = humanizeUsbDeviceNameWithVendor(mtp("id", c.input));
        EXPECT_EQ(cleaned.name, QString::fromUtf8(c.expected)) << c.input;
        EXPECT_EQ(cleaned.id, QStringLiteral("id"));
        EXPECT_EQ(cleaned.connectionType, ConnectionType::mtp);
    }
}

TEST(DeviceNamingTest, GenericMtpNameKeepsTheEarlierSpecificName)
{
    const Device scanned = mtp("wpd:1", "MTP DJI RC 2 (generic)");
    const QList<Device> known = {adb("wpd:1", "ADB twin"), mtp("wpd:1", "MTP DJI RC 2")};
    EXPECT_EQ(normalizeDiscoveredDeviceLabel(scanned, known, std::nullopt).name, "MTP DJI RC 2");

    // Not in the list: the selection's name counts.
    EXPECT_EQ(normalizeDiscoveredDeviceLabel(scanned, {}, mtp("wpd:1", "MTP RC-N2")).name,
              "MTP RC-N2");
    // An earlier name that was generic too, another id, or another kind teach nothing.
    EXPECT_EQ(
        normalizeDiscoveredDeviceLabel(scanned, {mtp("wpd:1", "MTP X (generic)")}, std::nullopt)
            .name,
        scanned.name);
    EXPECT_EQ(normalizeDiscoveredDeviceLabel(scanned, {mtp("wpd:2", "MTP DJI RC 2")},
                                             adb("wpd:1", "RC over adb"))
                  .name,
              scanned.name);
    // Only MTP names are kept this way.
    const Device adbGeneric = adb("s1", "Phone (generic)");
    EXPECT_EQ(normalizeDiscoveredDeviceLabel(adbGeneric, {adb("s1", "Phone")}, std::nullopt).name,
              adbGeneric.name);
}

TEST(DeviceNamingTest, NamesNormaliseForMatching)
{
    const NameCase cases[] = {
        {"MTP Pixel 7 (Generic)", "pixel7"}, {"  mtp   Galaxy S23 Ultra ", "galaxys23ultra"},
        {"DJI RC (undefined)", "djirc"},     {"MTP (generic)", ""},
        {"Pixel_7-Pro!", "pixel7pro"},       {"MTPX", "mtpx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeForDeviceMatch(c.input), QString::fromUtf8(c.expected)) << c.input;
}

TEST(DeviceNamingTest, ExactDjiRcOverMtpIsAlwaysUnsupported)
{
    struct Case {
        Device device;
        bool exact;
    };
    const Case cases[] = {
        {mtp("a", "DJI RC"), true},
        {mtp("a", "MTP DJI RC (generic)"), true},
        {mtp("a", "  mtp dji rc  "), true},
        {mtp("a", "MTP DJI RC 2"), false},
        {mtp("a", "DJI RC (undefined)"), false},
        {adb("a", "DJI RC"), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isExactDjiRcMtp(c.device), c.exact) << c.device.name.toStdString();
        // The verdict does not depend on what was recorded.
        const MtpReadabilityMap recorded = {{deviceKey(c.device), MtpUsbReadabilityIssue::none}};
        EXPECT_EQ(mtpReadabilityIssueFor(c.device, recorded) ==
                      MtpUsbReadabilityIssue::djiRcUnsupported,
                  c.exact);
    }
    const Device generic = mtp("b", "MTP Pixel (generic)");
    EXPECT_EQ(mtpReadabilityIssueFor(
                  generic, {{deviceKey(generic), MtpUsbReadabilityIssue::likelyNotFileTransfer}}),
              MtpUsbReadabilityIssue::likelyNotFileTransfer);
    EXPECT_EQ(mtpReadabilityIssueFor(generic, {}), MtpUsbReadabilityIssue::none);
}

TEST(DeviceNamingTest, SelectorLabels)
{
    struct Case {
        Device device;
        const char *full;
        const char *smart;
    };
    const Case cases[] = {
        {mtp("m", "MTP Pixel 7 (generic)"), "MTP - Pixel 7", "Pixel 7"},
        {mtp("m", "mtp   Pixel  (GENERIC)  7"), "MTP - Pixel 7", "Pixel 7"},
        {adb("s", "Pixel 7"), "ADB - Pixel 7", "Pixel 7"},
        {adb("s", "MTP lookalike"), "ADB - MTP lookalike", "lookalike"},
        {{"ios-afc:1", "iPhone", ConnectionType::iosAfc}, "iOS - iPhone", "iPhone"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deviceLabel(c.device), QString::fromUtf8(c.full));
        EXPECT_EQ(deviceSmartLabel(c.device), QString::fromUtf8(c.smart));
    }
    EXPECT_EQ(deviceSmartLabel(mtp("m", " (generic) ")), l10n::tr("unknownDevice"));
    // "MTP " only goes with a name behind it.
    EXPECT_EQ(deviceSmartLabel(mtp("m", "MTP (generic)")), "MTP");
}

TEST(DeviceNamingTest, KeysIdentitiesAndSignatures)
{
    const Device phone = mtp("mtp-wpd:QQ", "MTP Pixel");
    EXPECT_EQ(deviceKey(phone), "ConnectionType.mtp:mtp-wpd:QQ");
    EXPECT_EQ(deviceStableIdentity(adb(" SER1 ", "x")), "adb|SER1");
    EXPECT_EQ(deviceListSignature({phone, adb("B", "x"), adb("A", "y")}),
              "adb|A||adb|B||mtp|mtp-wpd:QQ");
    EXPECT_EQ(deviceListSignature({}), "");
    EXPECT_EQ(signatureDifferenceLine("adb|A||mtp|M", "mtp|M||adb|C|| ||adb|B"),
              "[AUTO_USB] added=adb|B, adb|C removed=adb|A");
    EXPECT_EQ(signatureDifferenceLine("", ""), "[AUTO_USB] added=- removed=-");
}

TEST(DeviceNamingTest, PhysicalDeviceMatching)
{
    const Device phoneAdb = adb("SER1", "Pixel 7");
    const Device phoneMtp = mtp("wpd:1", "MTP Pixel 7 (generic)");
    const MtpReadabilityMap unreadable = {
        {deviceKey(phoneMtp), MtpUsbReadabilityIssue::likelyNotFileTransfer}};
    EXPECT_TRUE(isLikelySamePhysicalDevice(phoneAdb, phoneMtp, {}));
    EXPECT_FALSE(isLikelySamePhysicalDevice(phoneAdb, phoneMtp, unreadable));
    EXPECT_TRUE(isLikelySamePhysicalDeviceIgnoringMtpReadability(phoneAdb, phoneMtp));
    // Same connection always matches, whatever the names and verdicts.
    EXPECT_TRUE(isLikelySamePhysicalDevice(phoneMtp, mtp("wpd:1", "other"), unreadable));
    // Empty normalised names never match.
    EXPECT_FALSE(isLikelySamePhysicalDeviceIgnoringMtpReadability(adb("a", "!!"), mtp("b", "MTP")));
    EXPECT_FALSE(isLikelySamePhysicalDevice(adb("a", "Pixel 7"), adb("b", "Galaxy"), {}));
}

} // namespace
