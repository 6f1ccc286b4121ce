#include "app/devices/device_selection.h"
#include "sample_devices.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

const Device kPixelMtpGeneric{"mtp-wpd:UElY", "MTP Pixel 7 (generic)", ConnectionType::mtp};
const Device kGalaxyMtpGeneric{"mtp-wpd:R0FM", "MTP SM-S911B (generic)", ConnectionType::mtp};
const Device kRcAdb{"RC01", "DJI RC Pro", ConnectionType::adb};

MtpReadabilityMap unreadable(const QList<Device> &devices)
{
    MtpReadabilityMap verdicts;
    for (const Device &device : devices)
        verdicts.insert(deviceKey(device), MtpUsbReadabilityIssue::likelyNotFileTransfer);
    return verdicts;
}

QStringList ids(const QList<Device> &devices)
{
    QStringList out;
    for (const Device &device : devices)
        out.append(deviceStableIdentity(device));
    return out;
}

QString idOf(const std::optional<Device> &device)
{
    return device ? deviceStableIdentity(*device) : QStringLiteral("none");
}

struct Case {
    const char *what;
    QList<Device> devices;
    MtpReadabilityMap verdicts;
    std::optional<Device> previous;
    bool previousUnreadable;
    bool smart;
    std::optional<Device> selected;
    QList<Device> shown;
};

TEST(DeviceSelectionTest, SelectionAndSmartListTable)
{
    const Case cases[] = {
        {"twins, smart: one entry, the readable MTP connection",
         {kPixelAdb, kPixelMtp},
         {},
         std::nullopt,
         false,
         true,
         kPixelMtp,
         {kPixelMtp}},
        {"twins, manual: both entries, ADB preferred",
         {kPixelAdb, kPixelMtp},
         {},
         std::nullopt,
         false,
         false,
         kPixelAdb,
         {kPixelAdb, kPixelMtp}},
        {"twins, smart, ADB selected before: moves to the MTP twin",
         {kPixelAdb, kPixelMtp},
         {},
         kPixelAdb,
         false,
         true,
         kPixelMtp,
         {kPixelMtp}},
        {"unreadable MTP twin, smart: only the ADB entry",
         {kPixelAdb, kPixelMtpGeneric},
         unreadable({kPixelMtpGeneric}),
         std::nullopt,
         false,
         true,
         kPixelAdb,
         {kPixelAdb}},
        {"unreadable MTP twin, manual: both, ADB preferred",
         {kPixelAdb, kPixelMtpGeneric},
         unreadable({kPixelMtpGeneric}),
         std::nullopt,
         false,
         false,
         kPixelAdb,
         {kPixelAdb, kPixelMtpGeneric}},
        {"unreadable MTP kept in smart mode moves to its ADB twin",
         {kPixelAdb, kPixelMtpGeneric},
         unreadable({kPixelMtpGeneric}),
         kPixelMtpGeneric,
         true,
         true,
         kPixelAdb,
         {kPixelAdb}},
        {"unreadable MTP kept in manual mode moves to a readable connection",
         {kPixelMtpGeneric, kPixelAdb},
         unreadable({kPixelMtpGeneric}),
         kPixelMtpGeneric,
         true,
         false,
         kPixelAdb,
         {kPixelMtpGeneric, kPixelAdb}},
        {"lone ADB and lone unreadable MTP with unrelated names: the ADB entry",
         {kPixelAdb, kGalaxyMtpGeneric},
         unreadable({kGalaxyMtpGeneric}),
         std::nullopt,
         false,
         true,
         kPixelAdb,
         {kPixelAdb}},
        {"lone unreadable MTP selected, unrelated ADB appears: smart takes the ADB",
         {kPixelAdb, kGalaxyMtpGeneric},
         unreadable({kGalaxyMtpGeneric}),
         kGalaxyMtpGeneric,
         true,
         true,
         kPixelAdb,
         {kPixelAdb}},
        {"two ADB devices keep the unreadable MTP entry visible",
         {kPixelAdb, kRcAdb, kGalaxyMtpGeneric},
         unreadable({kGalaxyMtpGeneric}),
         std::nullopt,
         false,
         true,
         kPixelAdb,
         {kPixelAdb, kRcAdb, kGalaxyMtpGeneric}},
        {"relabelled device keeps the selection",
         {kRcAdb, {"SER1", "Renamed phone", ConnectionType::adb}},
         {},
         kPixelAdb,
         false,
         false,
         Device{"SER1", "Renamed phone", ConnectionType::adb},
         {}},
        {"manual mode keeps a worse-ranked selection",
         {kRcAdb, kPixelMtp},
         {},
         kPixelMtp,
         false,
         false,
         kPixelMtp,
         {}},
        {"iOS outranks everything",
         {kPixelAdb, kPixelMtp, kIphone},
         {},
         std::nullopt,
         false,
         true,
         kIphone,
         {kPixelMtp, kIphone}},
        {"selection gone: the preferred device",
         {kRcAdb},
         {},
         kPixelMtp,
         false,
         true,
         kRcAdb,
         {kRcAdb}},
        {"nothing attached", {}, {}, kPixelAdb, false, true, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SelectionInput input{c.devices, c.verdicts, c.previous, c.previousUnreadable,
                                   c.smart};
        EXPECT_EQ(idOf(chooseSelection(input)), idOf(c.selected));
        if (!c.shown.isEmpty() || c.devices.isEmpty()) {
            EXPECT_EQ(ids(devicesForCurrentMode(c.devices, c.verdicts, c.smart)), ids(c.shown));
        }
    }
}

TEST(DeviceSelectionTest, RelabelledSelectionCountsAsUnchanged)
{
    const Device relabelled{" SER1 ", "Renamed", ConnectionType::adb};
    EXPECT_TRUE(isSelectionUnchanged(kPixelAdb, relabelled));
    EXPECT_FALSE(isSelectionUnchanged(kPixelAdb, Device{"SER1", "Pixel 7", ConnectionType::mtp}));
    EXPECT_FALSE(isSelectionUnchanged(std::nullopt, kPixelAdb));
    EXPECT_FALSE(isSelectionUnchanged(kPixelAdb, std::nullopt));
}

TEST(DeviceSelectionTest, SelectorShowsTheListedTwinOfTheSelection)
{
    const QList<Device> all = {kPixelAdb, kPixelMtp};
    const QList<Device> smartList = devicesForCurrentMode(all, {}, true);
    EXPECT_EQ(idOf(dropdownSelectedDevice(smartList, kPixelAdb, {}, true)), idOf(kPixelMtp));
    EXPECT_EQ(idOf(dropdownSelectedDevice(all, kPixelAdb, {}, false)), idOf(kPixelAdb));
    // Manual mode never substitutes: the hint shows instead.
    EXPECT_EQ(idOf(dropdownSelectedDevice({kPixelMtp}, kPixelAdb, {}, false)), "none");

    const MtpReadabilityMap verdicts = unreadable({kPixelMtpGeneric});
    const QList<Device> withUnreadable = {kPixelAdb, kPixelMtpGeneric};
    const QList<Device> shown = devicesForCurrentMode(withUnreadable, verdicts, true);
    EXPECT_EQ(idOf(dropdownSelectedDevice(shown, kPixelMtpGeneric, verdicts, true)),
              idOf(kPixelAdb));
    EXPECT_EQ(idOf(dropdownSelectedDevice(shown, std::nullopt, verdicts, true)), "none");
    // A relabelled entry stands for the selection (same id and kind).
    EXPECT_EQ(
        dropdownSelectedDevice({{"SER1", "New", ConnectionType::adb}}, kPixelAdb, {}, false)->name,
        "New");
}

} // namespace
