// Pictures of the home screen in smart and manual mode with no device, one device, a phone
// over ADB and MTP at once, and an unreadable MTP device, in English and Japanese, under
// build/screenshots/home_<mode>_<devices>_<lang>.png. Checks layout facts: region heights,
// texts that fit, and the toolbar's controls not overlapping. Look at the pictures too.

#include "home_window_stage.h"
#include "memory_transport.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/home/home_status_bar.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/log_console_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

struct Scene {
    const char *name;
    QList<Device> adb, mtp;
};

const Scene kScenes[] = {
    {"none", {}, {}},
    {"one", {{"SER1", "Pixel 7 Pro", ConnectionType::adb}}, {}},
    {"twins",
     {{"SER1", "Pixel 7 Pro", ConnectionType::adb}},
     {{"usb:1", "Pixel 7 Pro", ConnectionType::mtp}}},
    {"unreadable", {}, {{"usb:2", "DJI RC 2 (generic)", ConnectionType::mtp}}},
};

QStringList overlappingToolbarControls(const ui::HomeToolbar &bar)
{
    QList<QWidget *> shown;
    for (QWidget *w : bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&bar))
            shown << w;
    QStringList problems;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << shown[i]->objectName() + " overlaps " + shown[j]->objectName();
    return problems;
}

class HomeScreenshots : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        ui::applyApplicationFrame(*qApp);
        QDir().mkpath(QStringLiteral(VELTO_SCREENSHOT_DIR));
    }
};

TEST_P(HomeScreenshots, HomeScreenInBothModes)
{
    const QString language = QString::fromLatin1(GetParam());
    for (const bool smart : {true, false}) {
        for (const Scene &scene : kScenes) {
            test::HomeWindowStage stage(language);
            // Devices without missions: the panels show their empty states.
            auto adb = std::make_unique<test::MemoryTransport>();
            auto mtp = std::make_unique<test::MemoryTransport>();
            adb->devices = scene.adb;
            mtp->devices = scene.mtp;
            stage.registry.add(ConnectionType::adb, std::move(adb));
            stage.registry.add(ConnectionType::mtp, std::move(mtp));
            stage.shell.preferences->setSmartMode(smart);
            stage.open();
            ui::MainWindow &window = stage.window();
            test::HomeStack &stack = *stage.stack;
            stage.useLocalFolder();
            stack.console.attach();
            test::runTask(stack.devices->refreshDevices());
            if (!smart)
                stack.home->setShowLogs(true);
            window.homeStatusBar()->setLocalPath(
                "/home/pilot/Documents/DJI missions/2030 survey flights/coast line north");
            stage.settle();

            const QString name = QStringLiteral("home_%1_%2_%3")
                                     .arg(smart ? "smart" : "manual", scene.name, language);
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(
                window.grab().save(QStringLiteral(VELTO_SCREENSHOT_DIR "/") + name + ".png"));
            EXPECT_EQ(window.toolbar()->height(), 72);
            EXPECT_EQ(window.homeStatusBar()->isVisible(), !smart);
            EXPECT_EQ(window.logConsole()->isVisible(), !smart);
            if (!smart) {
                EXPECT_EQ(window.homeStatusBar()->height(), 28);
                EXPECT_EQ(window.logConsole()->height(), 150);
                // The status bar sits at the bottom edge.
                EXPECT_EQ(window.homeStatusBar()->mapTo(&window, QPoint(0, 28)).y(),
                          window.centralWidget()->height());
            }
            const QStringList cut = test::cutTexts(&window);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            const QStringList overlaps = overlappingToolbarControls(*window.toolbar());
            EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join('\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenshots, ::testing::Values("en", "ja"));

} // namespace
