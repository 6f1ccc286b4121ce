// The update banner in the home window: colours, texts and the close button of each state,
// the slot following the checker, clicks reaching the checker, and the language switch.

#include "home_stack.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "transports/transport_registry.h"
#include "ui/application_frame.h"
#include "ui/home/update_banner.h"
#include "ui/main_window.h"
#include "update_stage.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;
using State = app::UpdateChecker::BannerState;

namespace {

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           90;
}

class UpdateBannerTest : public ::testing::Test {
protected:
    UpdateBannerTest()
    {
        l10n::applyLanguage(QStringLiteral("en"));
        window.attachUpdateBanner(stage.checker);
        window.show();
    }
    ~UpdateBannerTest() override { l10n::applyLanguage(QStringLiteral("en")); }

    static void SetUpTestSuite() { ui::applyApplicationFrame(*qApp); }

    ui::UpdateBanner &banner() { return *window.updateBanner(); }
    QColor background() { return banner().palette().color(QPalette::Window); }
    // The colour the text is drawn in: the rendered pixel farthest from the background.
    QColor textColor()
    {
        const QImage image = banner().grab(banner().textLabel()->geometry()).toImage();
        const QColor back = background();
        QColor farthest = back;
        int best = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int distance = std::abs(c.red() - back.red()) +
                                     std::abs(c.green() - back.green()) +
                                     std::abs(c.blue() - back.blue());
                if (distance > best) {
                    best = distance;
                    farthest = c;
                }
            }
        return farthest;
    }

    test::ShellFixture shell;
    TransportRegistry registry;
    test::HomeStack stack{registry, *shell.preferences, shell.dir.path()};
    ui::MainWindow window{registry, *shell.preferences, *shell.locale, stack.screen()};
    test::UpdateStage stage;
};

TEST_F(UpdateBannerTest, HiddenWithoutAnUpdate)
{
    test::runTask(stage.checker.checkForUpdates());
    EXPECT_FALSE(window.bannerSlot()->isVisible());
    EXPECT_FALSE(banner().isVisible());
}

TEST_F(UpdateBannerTest, EachStateHasItsColoursTextAndCloseButton)
{
    stage.announce(QStringLiteral("2.0"), false);
    ASSERT_TRUE(window.bannerSlot()->isVisible());
    EXPECT_TRUE(banner().isVisible());
    EXPECT_EQ(banner().textLabel()->text(), "Update available (2.0). Tap for details/download.");
    EXPECT_EQ(background(), ui::UpdateBanner::colorsFor(State::optional).background);
    EXPECT_TRUE(near(textColor(), Qt::white)) << textColor().name().toStdString();
    EXPECT_TRUE(banner().closeButton()->isVisible());
    EXPECT_EQ(banner().closeButton()->toolTip(), "Close update banner");

    stage.announce(QStringLiteral("3.0"), true);
    ASSERT_EQ(stage.checker.bannerState(), State::mandatoryUnacknowledged);
    EXPECT_EQ(banner().textLabel()->text(), "This app version (1.2.3) is deprecated and no "
                                            "longer supported. Update available (3.0).");
    EXPECT_EQ(background(), QColor(0xFF, 0x98, 0x00));
    EXPECT_TRUE(near(textColor(), Qt::black)) << textColor().name().toStdString();
    EXPECT_FALSE(banner().closeButton()->isVisible());

    ASSERT_TRUE(stage.acknowledge());
    EXPECT_EQ(background(), ui::UpdateBanner::colorsFor(State::mandatoryAcknowledged).background);
    EXPECT_TRUE(near(textColor(), Qt::white)) << textColor().name().toStdString();
    EXPECT_FALSE(banner().closeButton()->isVisible());
    EXPECT_TRUE(window.bannerSlot()->isVisible());
}

// The version text comes from the server: markup in it is shown as written.
TEST_F(UpdateBannerTest, TheServersVersionTextIsNeverRendered)
{
    stage.announce(QStringLiteral("<b><font color=red>9</font></b>"), false);
    ASSERT_TRUE(banner().isVisible());
    EXPECT_EQ(banner().textLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(banner().textLabel()->text().contains(QStringLiteral("<font color=red>9")));
}

TEST_F(UpdateBannerTest, CloseButtonHidesTheBannerUntilAnotherVersion)
{
    stage.announce(QStringLiteral("2.0"), false);
    QTest::mouseClick(banner().closeButton(), Qt::LeftButton);
    EXPECT_EQ(stage.checker.closedVersion(), "2.0");
    EXPECT_FALSE(window.bannerSlot()->isVisible());
    stage.announce(QStringLiteral("2.1"), false);
    EXPECT_TRUE(window.bannerSlot()->isVisible());
}

TEST_F(UpdateBannerTest, ClickingTheTextOpensTheDetails)
{
    stage.announce(QStringLiteral("2.0"), false);
    ASSERT_TRUE(stage.prompts.asked.isEmpty());
    QTest::mouseClick(banner().textLabel(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return stage.prompts.asked.size() == 1; }));
    stage.prompts.release();
}

TEST_F(UpdateBannerTest, FollowsTheLanguage)
{
    stage.announce(QStringLiteral("2.0"), false);
    l10n::applyLanguage(QStringLiteral("de"));
    QCoreApplication::processEvents();
    const QString german = l10n::tr(QStringLiteral("updateBannerOptional"),
                                    {{QStringLiteral("version"), QStringLiteral("2.0")}});
    ASSERT_NE(german, "Update available (2.0). Tap for details/download.");
    EXPECT_EQ(banner().textLabel()->text(), german);
    EXPECT_EQ(banner().closeButton()->toolTip(), l10n::tr(QStringLiteral("closeUpdateBanner")));
}

} // namespace
