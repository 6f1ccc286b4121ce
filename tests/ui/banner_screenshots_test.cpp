// Pictures of the home window with the optional, mandatory and acknowledged update banner
// in English and German, under build/screenshots/banner_<state>_<lang>.png. Checks that the
// banner spans the window under the toolbar and that its text is not cut. Look at them too.

#include "home_window_stage.h"
#include "l10n/language_switch.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/home/home_services.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/update_banner.h"
#include "ui/main_window.h"
#include "update_stage.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class BannerScreenshots : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        ui::applyApplicationFrame(*qApp);
        QDir().mkpath(QStringLiteral(VELTO_SCREENSHOT_DIR));
    }
};

TEST_P(BannerScreenshots, EveryBannerState)
{
    const QString language = QString::fromLatin1(GetParam());
    // The window as the application composes it, its own update checker asking the server
    // of the stage.
    test::UpdateStage stage;
    test::HomeWindowStage home(language);
    home.open(&stage.prompts);
    home.useLocalFolder();
    stage.drive(home.composition->services().updateChecker());
    ui::MainWindow &window = home.window();

    const auto shoot = [&](const char *state) {
        home.settle();
        const QString name = QStringLiteral("banner_%1_%2").arg(state, language);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(window.grab().save(QStringLiteral(VELTO_SCREENSHOT_DIR "/") + name + ".png"));
        const ui::UpdateBanner *banner = window.updateBanner();
        ASSERT_TRUE(banner->isVisible());
        EXPECT_EQ(banner->width(), window.width());
        EXPECT_EQ(banner->mapTo(&window, QPoint(0, 0)).y(), window.toolbar()->height());
        const QStringList cut = test::cutTexts(banner);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    };
    stage.announce(QStringLiteral("2.0.1"), false);
    shoot("optional");
    stage.announce(QStringLiteral("3.0.0"), true);
    shoot("mandatory");
    ASSERT_TRUE(stage.acknowledge());
    shoot("acknowledged");
    l10n::applyLanguage(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, BannerScreenshots, ::testing::Values("en", "de"));

} // namespace
