// The home screen's show/enable rules of every toolbar control in smart and manual mode,
// the console buttons, and that clicks reach the controllers; offscreen, over fake
// transports.

#include "fake_device_transport.h"
#include "home_stack.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "transports/transport_registry.h"
#include "ui/dialog_user_prompts.h"
#include "ui/home/device_selector.h"
#include "ui/home/home_status_bar.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/log_console_view.h"
#include "ui/home/mission_panel_placeholder.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

const Device kAdbPixel{QStringLiteral("SER1"), QStringLiteral("Pixel 7"), ConnectionType::adb};
const Device kMtpPixel{QStringLiteral("usb:1"), QStringLiteral("Pixel 7"), ConnectionType::mtp};
const Device kMtpGeneric{QStringLiteral("usb:2"), QStringLiteral("Phone (generic)"),
                         ConnectionType::mtp};
const Device kIphone{QStringLiteral("UDID1"), QStringLiteral("iPhone"), ConnectionType::iosAfc};

class HomeWindowTest : public ::testing::Test {
protected:
    HomeWindowTest()
    {
        auto a = std::make_unique<test::FakeDeviceTransport>();
        auto m = std::make_unique<test::FakeDeviceTransport>();
        auto i = std::make_unique<test::FakeDeviceTransport>();
        adb = a.get();
        mtp = m.get();
        ios = i.get();
        registry.add(ConnectionType::adb, std::move(a));
        registry.add(ConnectionType::mtp, std::move(m));
        registry.add(ConnectionType::iosAfc, std::move(i));
        stack = std::make_unique<test::HomeStack>(registry, *shell.preferences, shell.dir.path());
        window = std::make_unique<ui::MainWindow>(registry, *shell.preferences, *shell.locale,
                                                  stack->screen());
        window->show();
    }

    void attach(QList<Device> devices, bool smart)
    {
        // From an empty list, so the previous case's selection is not kept.
        adb->devices.clear();
        mtp->devices.clear();
        ios->devices.clear();
        test::runTask(stack->devices->refreshDevices());
        for (const Device &d : devices) {
            if (d.connectionType == ConnectionType::adb)
                adb->devices << d;
            else if (d.connectionType == ConnectionType::mtp)
                mtp->devices << d;
            else
                ios->devices << d;
        }
        shell.preferences->setSmartMode(smart);
        test::runTask(stack->devices->refreshDevices());
    }

    ui::HomeToolbar &bar() const { return *window->toolbar(); }
    bool shown(QWidget *w) const { return w->isVisibleTo(window.get()); }

    test::ShellFixture shell;
    TransportRegistry registry;
    test::FakeDeviceTransport *adb = nullptr;
    test::FakeDeviceTransport *mtp = nullptr;
    test::FakeDeviceTransport *ios = nullptr;
    std::unique_ptr<test::HomeStack> stack;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(HomeWindowTest, ToolbarControlsFollowModeDevicesAndSelection)
{
    const struct {
        const char *name;
        QList<Device> devices;
        bool smart;
        bool readOnlyBox;
        QString boxText;     // read-only box text, or the drop-down's current text
        QStringList entries; // drop-down entries
        bool readability;
        QString connectedTip; // "" = hidden
    } cases[] = {
        {"smart, none", {}, true, false, "", {}, false, ""},
        {"manual, none", {}, false, false, "", {}, false, ""},
        {"smart, adb", {kAdbPixel}, true, true, "Pixel 7", {}, false, "ADB connected"},
        {"manual, adb", {kAdbPixel}, false, true, "ADB - Pixel 7", {}, false, "ADB connected"},
        {"smart, twins", {kAdbPixel, kMtpPixel}, true, true, "Pixel 7", {}, false, "USB connected"},
        {"manual, twins",
         {kAdbPixel, kMtpPixel},
         false,
         false,
         "ADB - Pixel 7",
         {"ADB - Pixel 7", "MTP - Pixel 7"},
         false,
         "ADB connected"},
        {"smart, unreadable", {kMtpGeneric}, true, true, "Phone", {}, true, ""},
        {"manual, unreadable", {kMtpGeneric}, false, true, "MTP - Phone", {}, true, ""},
        {"manual, iphone", {kIphone}, false, true, "iOS - iPhone", {}, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        attach(c.devices, c.smart);
        ui::DeviceSelector *selector = bar().deviceSelector();
        EXPECT_TRUE(shown(bar().aboutButton()));
        EXPECT_EQ(bar().aboutButton()->toolTip(), "About VeltoLink");
        EXPECT_EQ(shown(bar().refreshButton()), !c.smart);
        EXPECT_TRUE(bar().refreshButton()->isEnabled());
        EXPECT_EQ(selector->width(), 300);
        EXPECT_EQ(selector->isReadOnlyBox(), c.readOnlyBox);
        if (c.readOnlyBox) {
            EXPECT_EQ(selector->readOnlyBox()->text(), c.boxText);
        } else {
            QComboBox *box = selector->dropDown();
            EXPECT_EQ(box->currentText(), c.boxText);
            EXPECT_EQ(box->placeholderText(), "Select device");
            QStringList entries;
            for (int i = 0; i < box->count(); ++i)
                entries << box->itemText(i);
            EXPECT_EQ(entries, c.entries);
        }
        EXPECT_EQ(shown(bar().readabilityIndicator()), c.readability);
        if (c.readability) {
            EXPECT_EQ(bar().readabilityIndicator()->toolTip(), "USB not readable");
        }
        EXPECT_EQ(shown(bar().connectedIndicator()), !c.connectedTip.isEmpty());
        if (!c.connectedTip.isEmpty()) {
            EXPECT_EQ(bar().connectedIndicator()->toolTip(), c.connectedTip);
        }
        EXPECT_FALSE(shown(bar().djiFlyIndicator()));
        EXPECT_EQ(shown(bar().connectionHelpButton()), !c.smart);
        EXPECT_EQ(shown(bar().logToggle()), !c.smart);
        EXPECT_EQ(shown(window->homeStatusBar()), !c.smart);
        EXPECT_FALSE(shown(window->logConsole()));
        if (!c.smart) {
            EXPECT_EQ(window->homeStatusBar()->devicesText(),
                      QStringLiteral("Devices: %1").arg(c.devices.size()));
        }
    }
}

TEST_F(HomeWindowTest, RefreshShowsInSmartModeOnlyWhileAutoRefreshIsOffOrPaused)
{
    attach({kAdbPixel}, true);
    EXPECT_FALSE(shown(bar().refreshButton()));
    stack->watcher->setEnabled(false);
    EXPECT_TRUE(shown(bar().refreshButton()));
    stack->watcher->setEnabled(true);
    EXPECT_FALSE(shown(bar().refreshButton()));

    // Quiet for longer than the active pause period: the watcher pauses itself.
    stack->watcher->markStartupFinished();
    stack->now = stack->now.addSecs(81);
    test::runTask(stack->watcher->runTick());
    ASSERT_TRUE(stack->watcher->isPaused());
    EXPECT_TRUE(shown(bar().refreshButton()));

    // A press anywhere in the window is user activity and resumes it.
    QTest::mouseClick(window->deviceMissionsPanel(), Qt::LeftButton);
    EXPECT_FALSE(stack->watcher->isPaused());
    EXPECT_FALSE(shown(bar().refreshButton()));
}

TEST_F(HomeWindowTest, WhileARefreshRunsRefreshAndTheDropDownAreDisabled)
{
    attach({kAdbPixel, kMtpPixel}, false);
    adb->answerAfterMs = 30;
    QTest::mouseClick(bar().refreshButton(), Qt::LeftButton);
    EXPECT_TRUE(stack->devices->isRefreshing());
    EXPECT_FALSE(bar().refreshButton()->isEnabled());
    EXPECT_FALSE(bar().deviceSelector()->dropDown()->isEnabled());
    for (int i = 0; i < 100 && stack->devices->isRefreshing(); ++i)
        QTest::qWait(5);
    EXPECT_TRUE(bar().refreshButton()->isEnabled());
    EXPECT_TRUE(bar().deviceSelector()->dropDown()->isEnabled());
}

TEST_F(HomeWindowTest, ChoosingAnEntrySelectsThatDevice)
{
    attach({kAdbPixel, kMtpPixel}, false);
    QComboBox *box = bar().deviceSelector()->dropDown();
    box->setCurrentIndex(1);
    emit box->activated(1);
    for (int i = 0; i < 20 && stack->devices->selectedDevice()->id != kMtpPixel.id; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(stack->devices->selectedDevice()->id, kMtpPixel.id);
    EXPECT_EQ(bar().connectedIndicator()->toolTip(), "USB connected");
}

TEST_F(HomeWindowTest, DjiFlyIndicatorNeedsAReadableSelectionAndAState)
{
    const struct {
        QList<Device> devices;
        app::DjiFlyCheckState state;
        QString tip; // "" = hidden
    } cases[] = {
        {{kAdbPixel}, app::DjiFlyCheckState::hidden, ""},
        {{kAdbPixel}, app::DjiFlyCheckState::open, "DJI Fly detected open"},
        {{kAdbPixel}, app::DjiFlyCheckState::unknown, "DJI Fly state cannot be verified"},
        {{kMtpGeneric}, app::DjiFlyCheckState::open, ""},
        {{}, app::DjiFlyCheckState::open, ""},
    };
    for (const auto &c : cases) {
        attach(c.devices, false);
        bar().setDjiFlyCheckState(c.state);
        EXPECT_EQ(shown(bar().djiFlyIndicator()), !c.tip.isEmpty()) << c.tip.toStdString();
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(bar().djiFlyIndicator()->toolTip(), c.tip);
        }
    }
}

TEST_F(HomeWindowTest, LogToggleShowsTheConsoleInManualModeOnly)
{
    attach({}, false);
    EXPECT_EQ(bar().logToggle()->toolTip(), "Show logs");
    QTest::mouseClick(bar().logToggle(), Qt::LeftButton);
    EXPECT_TRUE(shown(window->logConsole()));
    EXPECT_EQ(window->logConsole()->height(), ui::LogConsoleView::kHeight);
    EXPECT_EQ(bar().logToggle()->toolTip(), "Hide logs");
    // Switching to smart mode in the settings hides every manual-mode part at once.
    shell.preferences->setSmartMode(true);
    EXPECT_FALSE(shown(window->logConsole()));
    EXPECT_FALSE(shown(window->homeStatusBar()));
    EXPECT_FALSE(shown(bar().logToggle()));
    shell.preferences->setSmartMode(false);
    EXPECT_TRUE(shown(window->homeStatusBar()));
    EXPECT_FALSE(shown(window->logConsole()));
}

TEST_F(HomeWindowTest, ConsoleCopyAndClearAreDisabledWhileEmpty)
{
    attach({}, false);
    stack->home->setShowLogs(true);
    ui::LogConsoleView *console = window->logConsole();
    stack->console.clear();
    EXPECT_FALSE(console->copyButton()->isEnabled());
    EXPECT_FALSE(console->clearButton()->isEnabled());

    stack->console.attach();
    stack->console.log("first");
    stack->console.log("second");
    EXPECT_TRUE(console->copyButton()->isEnabled());
    EXPECT_EQ(console->lines()->count(), 2);
    QTest::mouseClick(console->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "[10:00:00] first\n[10:00:00] second");
    EXPECT_EQ(window->prompts().visibleNotice(), "Logs copied to clipboard");

    QTest::mouseClick(console->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(stack->console.isEmpty());
    EXPECT_EQ(console->lines()->count(), 0);
    EXPECT_FALSE(console->copyButton()->isEnabled());
    EXPECT_FALSE(console->clearButton()->isEnabled());
}

TEST_F(HomeWindowTest, RegionsHaveTheirSizesAndThePanelsShareTheWidth)
{
    attach({}, false);
    stack->home->setShowLogs(true);
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar().height(), 72);
    EXPECT_EQ(window->homeStatusBar()->height(), ui::HomeStatusBar::kHeight);
    EXPECT_FALSE(shown(window->bannerSlot()));
    EXPECT_LE(
        std::abs(window->deviceMissionsPanel()->width() - window->localMissionsPanel()->width()),
        1);
    EXPECT_EQ(window->deviceMissionsPanel()->header()->text(), "Device missions");
    EXPECT_EQ(window->homeStatusBar()->localPathText(), "Local path: -");
}

} // namespace

namespace {

TEST_F(HomeWindowTest, ClosingWithADetailsDialogOpenClosesThatDialogInstead)
{
    bool dialogOpen = true;
    app::HomeHooks hooks;
    hooks.closeDetailsDialog = [&dialogOpen] {
        const bool closed = dialogOpen;
        dialogOpen = false;
        return closed;
    };
    stack->home->setHooks(hooks);
    stack->home->start();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(dialogOpen);
    window->close();
    for (int i = 0; i < 20 && window->isVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stack->diagnostics.count("[LIFECYCLE] onExitRequested"), 2);
    EXPECT_TRUE(stack->diagnostics.contains("[UI] HomePage dispose"));
}

} // namespace

namespace {

// Ctrl+Q on Linux takes the close button's way out: asked, then the page is disposed.
TEST_F(HomeWindowTest, TheQuitKeyLeavesAsTheCloseButtonDoes)
{
    stack->home->start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    for (int i = 0; i < 20 && window->isVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stack->diagnostics.count("[LIFECYCLE] onExitRequested"), 1);
    EXPECT_TRUE(stack->diagnostics.contains("[UI] HomePage dispose"));
}

// A device chooses its own name: markup in it is shown as written, never rendered.
TEST_F(HomeWindowTest, ADeviceNameWithMarkupIsShownAsWritten)
{
    const QString name = QStringLiteral("<b><font color=red>Evil</font></b> & co");
    attach({Device{QStringLiteral("SER9"), name, ConnectionType::adb}}, false);
    QLabel *box = bar().deviceSelector()->readOnlyBox();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->text().contains(QStringLiteral("<font"))) << box->text().toStdString();
    // The tooltip is rich text that shows the name literally.
    QTextDocument shown;
    shown.setHtml(box->toolTip());
    EXPECT_EQ(shown.toPlainText(), "ADB - " + name);
}

// A transport's hint names the phone as it names itself and quotes a command line
// ("mtp://<phone>/"): the indicator's tooltip shows it as written, never as markup.
TEST_F(HomeWindowTest, AConnectionHintIsShownAsWritten)
{
    const QString hint = QStringLiteral(
        "The phone <b>Evil</b> Pixel is in use by another program: close its view of the "
        "phone (gio mount -u mtp://<phone>/) and press Refresh.");
    mtp->hints = {hint};
    attach({}, false);
    ASSERT_TRUE(shown(bar().connectedIndicator()));
    QTextDocument shownTip;
    shownTip.setHtml(bar().connectedIndicator()->toolTip());
    EXPECT_EQ(shownTip.toPlainText(), hint);
    EXPECT_EQ(bar().connectedIndicator()->accessibleName(), hint);
}

TEST_F(HomeWindowTest, ALongDeviceNameIsCutWithAnEllipsisInTheBox)
{
    const QString name =
        QStringLiteral("DJI RC Pro Enterprise with a very long user-given name 1234");
    attach({Device{QStringLiteral("SER9"), name, ConnectionType::adb}}, false);
    QLabel *box = bar().deviceSelector()->readOnlyBox();
    EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << box->text().toStdString();
    EXPECT_EQ(box->toolTip(), "ADB - " + name);
    const QStringList cut = test::cutTexts(window.get());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

} // namespace
