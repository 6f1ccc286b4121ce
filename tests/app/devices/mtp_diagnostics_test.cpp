#include "app/devices/device_naming.h"
#include "app/devices/mtp_diagnostics.h"
#include "held_user_prompts.h"
#include "test_support.h"

#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using Issue = MtpUsbReadabilityIssue;
using Dialog = MtpDiagnostics::Dialog;

namespace {

Device mtp(const QString &name)
{
    return Device{QStringLiteral("mtp-wpd:abc"), name, ConnectionType::mtp};
}

// The device list's side: the selection and the verdicts by device id.
struct Screen {
    test::HeldUserPrompts prompts;
    MtpDiagnostics diagnostics{prompts};
    std::optional<Device> selected;
    QHash<QString, Issue> verdicts;
    int stores = 0;
    QStringList log;

    Screen()
    {
        diagnostics.setSelectedDeviceProvider([this] { return selected; });
        diagnostics.setVerdictLookup(
            [this](const Device &device) { return verdicts.value(device.id, Issue::none); });
        diagnostics.setVerdictStore([this](const Device &device, Issue issue) {
            ++stores;
            verdicts.insert(device.id, issue);
        });
        diagnostics.setLogger([this](const QString &line) { log.append(line); });
    }

    QString lastTitle() const
    {
        return prompts.asked.isEmpty() ? QString() : prompts.asked.last().title;
    }
};

} // namespace

TEST(MtpDiagnostics, VerdictTable)
{
    struct Case {
        Issue issue;
        QString name;
        Dialog dialog;
    } cases[] = {
        {Issue::none, "MTP Pixel (generic)", Dialog::none},
        {Issue::djiRcUnsupported, "MTP DJI RC", Dialog::djiRc},
        {Issue::likelyNotFileTransfer, "MTP Pixel 7 (generic)", Dialog::usbMode},
        {Issue::likelyNotFileTransfer, "MTP Android phone", Dialog::usbMode},
        {Issue::likelyNotFileTransfer, "MTP SAMSUNG_Android", Dialog::usbMode},
        {Issue::likelyNotFileTransfer, "MTP Pixel (ADB match)", Dialog::usbMode},
        {Issue::likelyNotFileTransfer, "MTP Pixel 7", Dialog::unreadable},
        {Issue::likelyNotFileTransfer, "MTP Samsung Galaxy", Dialog::unreadable},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MtpDiagnostics::dialogFor(c.issue, mtp(c.name)), c.dialog)
            << c.name.toStdString();
}

TEST(MtpDiagnostics, NameTests)
{
    EXPECT_TRUE(isExactDjiRcMtp(mtp("MTP DJI RC")));
    EXPECT_TRUE(isExactDjiRcMtp(mtp("  dji rc (Generic) ")));
    EXPECT_TRUE(isExactDjiRcMtp(mtp("mtp DJI  RC")));
    EXPECT_FALSE(isExactDjiRcMtp(mtp("MTP DJI RC Pro")));
    EXPECT_FALSE(isExactDjiRcMtp(Device{"x", "DJI RC", ConnectionType::adb}));
    EXPECT_FALSE(MtpDiagnostics::isLikelyAndroidGenericMtp(
        Device{"x", "Android phone", ConnectionType::adb}));
    EXPECT_EQ(removeGenericTag("MTP  Pixel (GENERIC)  7"), "MTP Pixel 7");
}

TEST(MtpDiagnostics, IndicatorOfAGenericDeviceKeepsItsVerdictAndOpensTheUsbModeDialog)
{
    Screen screen;
    screen.selected = mtp("MTP Pixel 7 (generic)");
    screen.verdicts.insert(screen.selected->id, Issue::likelyNotFileTransfer);
    auto shown = screen.diagnostics.showSelectedMtpReadabilityInfo();
    EXPECT_EQ(screen.stores, 1);
    EXPECT_EQ(screen.verdicts.value(screen.selected->id), Issue::likelyNotFileTransfer);
    ASSERT_EQ(screen.prompts.asked.size(), 1);
    const Prompt &dialog = screen.prompts.asked.first();
    EXPECT_EQ(dialog.title, "USB mode check");
    EXPECT_EQ(dialog.widthPx, 560);
    ASSERT_EQ(dialog.buttons.size(), 1);
    EXPECT_EQ(dialog.buttons.first().text, "Close");
    EXPECT_TRUE(dialog.body.startsWith("The phone is visible, but Android folders"));
    EXPECT_TRUE(screen.diagnostics.usbModeDialogOpen());
    screen.prompts.release();
    test::runTask(std::move(shown));
    EXPECT_FALSE(screen.diagnostics.usbModeDialogOpen());
}

TEST(MtpDiagnostics, ExactDjiRcAlwaysOpensTheDjiRcDialog)
{
    Screen screen;
    screen.selected = mtp("MTP DJI RC (generic)");
    screen.verdicts.insert(screen.selected->id, Issue::likelyNotFileTransfer);
    for (int round = 0; round < 2; ++round) {
        auto shown = screen.diagnostics.showSelectedMtpReadabilityInfo();
        EXPECT_EQ(screen.verdicts.value(screen.selected->id), Issue::djiRcUnsupported);
        EXPECT_EQ(screen.lastTitle(), "DJI RC not supported in MTP");
        screen.prompts.release();
        test::runTask(std::move(shown));
    }
    // The second re-check leaves a DJI RC verdict alone.
    EXPECT_EQ(screen.stores, 1);
    EXPECT_EQ(screen.prompts.asked.size(), 2);
}

TEST(MtpDiagnostics, RelabelledSelectionIsJudgedByItsCurrentName)
{
    Screen screen;
    screen.selected = mtp("MTP Pixel 7");
    screen.verdicts.insert(screen.selected->id, Issue::likelyNotFileTransfer);
    screen.diagnostics.setVerdictStore([&](const Device &device, Issue issue) {
        screen.verdicts.insert(device.id, issue);
        screen.selected = mtp("MTP Android (generic)");
    });
    auto shown = screen.diagnostics.showSelectedMtpReadabilityInfo();
    EXPECT_EQ(screen.lastTitle(), "USB mode check");
    screen.prompts.release();
    test::runTask(std::move(shown));

    // A different device selected meanwhile gets no dialog.
    screen.diagnostics.setVerdictStore([&](const Device &, Issue) {
        screen.selected = Device{"other", "MTP Pixel 7", ConnectionType::mtp};
    });
    test::runTask(screen.diagnostics.showSelectedMtpReadabilityInfo());
    EXPECT_EQ(screen.prompts.asked.size(), 1);
}

TEST(MtpDiagnostics, UnreadableAndDjiRcDialogsShareOneGuard)
{
    Screen screen;
    auto unreadable = screen.diagnostics.showMtpUnreadableHintDialog();
    EXPECT_EQ(screen.lastTitle(), "USB device not readable");
    test::runTask(screen.diagnostics.showDjiRcMtpUnsupportedDialog());
    test::runTask(screen.diagnostics.showMtpUnreadableHintDialog());
    EXPECT_EQ(screen.prompts.asked.size(), 1);

    // The USB mode dialog has a guard of its own.
    auto usbMode = screen.diagnostics.showMtpModeHintDialog();
    EXPECT_EQ(screen.prompts.asked.size(), 2);
    test::runTask(screen.diagnostics.showMtpModeHintDialog());
    EXPECT_EQ(screen.prompts.asked.size(), 2);

    screen.prompts.release();
    test::runTask(std::move(unreadable));
    test::runTask(std::move(usbMode));
    auto djiRc = screen.diagnostics.showDjiRcMtpUnsupportedDialog();
    EXPECT_EQ(screen.lastTitle(), "DJI RC not supported in MTP");
    EXPECT_NE(screen.prompts.asked.last().guardKey, screen.prompts.asked.at(1).guardKey);
    EXPECT_EQ(screen.prompts.asked.last().guardKey, screen.prompts.asked.first().guardKey);
    screen.prompts.release();
    test::runTask(std::move(djiRc));
}

TEST(MtpDiagnostics, AutomaticUsbModeHintOncePerRun)
{
    Screen screen;
    screen.diagnostics.maybeShowMtpModeHint();
    screen.prompts.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.prompts.open == 0; }));
    screen.diagnostics.maybeShowMtpModeHint();
    EXPECT_EQ(screen.prompts.asked.size(), 1);
    EXPECT_EQ(screen.log, QStringList{"MTP device is visible as generic and missions are not "
                                      "readable: phone may be in Photo transfer (PTP) mode."});
    // The indicator can still open the dialog any number of times.
    auto again = screen.diagnostics.showMtpModeHintDialog();
    EXPECT_EQ(screen.prompts.asked.size(), 2);
    screen.prompts.release();
    test::runTask(std::move(again));
}

TEST(MtpDiagnostics, ReadableOrForeignDevicesAreLeftAlone)
{
    Screen screen;
    screen.selected = Device{"serial", "DJI RC", ConnectionType::adb};
    test::runTask(screen.diagnostics.showSelectedMtpReadabilityInfo());
    screen.selected = mtp("MTP Pixel 7");
    test::runTask(screen.diagnostics.showSelectedMtpReadabilityInfo());
    EXPECT_EQ(screen.stores, 0);
    EXPECT_TRUE(screen.prompts.asked.isEmpty());
}
