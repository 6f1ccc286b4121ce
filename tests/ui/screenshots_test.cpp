// Renders the window's dialogs in several languages to build/screenshots/<dialog>_<lang>.png
// and checks layout facts: every text fits its widget. Look at the pictures as well.
#include "app/apple_support/apple_setup_prompts.h"
#include "home_window_stage.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "platform/app_paths.h"
#include "scripted_user_prompts.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/connection_guide_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/text_document_dialog.h"
#include "ui/home/mission_panels.h"
#include "ui/main_window.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_frame.h"

#include <QApplication>
#include <QDir>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

struct Case {
    const char *name;
    std::function<QDialog *(test::ShellFixture &)> make;
};

const Case kDialogs[] = {
    {"about",
     [](test::ShellFixture &) -> QDialog * {
         return new ui::AboutDialog;
     }},
    {"settings",
     [](test::ShellFixture &shell) -> QDialog * {
         return new ui::SettingsDialog(*shell.preferences, *shell.locale);
     }},
    {"changelog",
     [](test::ShellFixture &) -> QDialog * {
         return ui::TextDocumentDialog::changeLog(nullptr);
     }},
    {"connection_guide",
     [](test::ShellFixture &) -> QDialog * {
         return new ui::ConnectionGuideDialog(isWindowsHost());
     }},
};

void settle()
{
    test::HomeWindowStage::settle();
}

class Screenshots : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        ui::applyApplicationFrame(*qApp);
        QDir().mkpath(QStringLiteral(VELTO_SCREENSHOT_DIR));
    }
};

TEST_P(Screenshots, DialogsRenderWithoutCutText)
{
    const QString language = QString::fromLatin1(GetParam());
    test::ShellFixture shell;
    // Chosen in the settings, so the language drop-down shows the flag and the name.
    test::runTask(shell.locale->setLocaleCode(language));
    for (const Case &c : kDialogs) {
        std::unique_ptr<QDialog> dialog(c.make(shell));
        dialog->show();
        settle();
        dialog->adjustSize();
        settle();
        const QString path = QStringLiteral(VELTO_SCREENSHOT_DIR "/%1_%2.png")
                                 .arg(QString::fromLatin1(c.name), language);
        ASSERT_TRUE(dialog->grab().save(path)) << path.toStdString();
        const QStringList problems = test::cutTexts(dialog.get());
        EXPECT_TRUE(problems.isEmpty()) << c.name << " in " << GetParam() << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
}

using ProgressSink = std::shared_ptr<app::AppleSupportProgressCallback>;

// A setup that reports through `sink` and ends once `release` finishes.
QCoro::Task<app::AppleSupportSetupResult> heldSetup(QFuture<void> release, ProgressSink sink,
                                                    app::AppleSupportProgressCallback progress)
{
    *sink = std::move(progress);
    co_await release;
    co_return app::AppleSupportSetupResult{app::AppleSupportSetupState::installedNow, false,
                                           QStringLiteral("done")};
}

// The "iPhone support required" dialog with the setup running inside it (disabled
// buttons, the install stage's text and spinner).
TEST_P(Screenshots, TheAppleSetupDialogWhileItInstalls)
{
    const QString language = QString::fromLatin1(GetParam());
    test::ShellFixture shell;
    test::runTask(shell.locale->setLocaleCode(language));
    test::ScriptedUserPrompts prompts;
    prompts.answers = QQueue<int>({1, 0}); // Install, then OK
    QPromise<void> release;
    release.start();
    auto sink = std::make_shared<app::AppleSupportProgressCallback>();
    app::AppleSetupParts parts;
    parts.prompts = &prompts;
    parts.runSetup = [future = release.future(), sink](app::AppleSupportProgressCallback p) {
        return heldSetup(future, sink, std::move(p));
    };
    QCoro::Task<void> flow = app::handleAppleSupportProblem(
        parts, QStringLiteral("IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(*sink); }));
    (*sink)({QStringLiteral("install"), QStringLiteral("Installing Apple USB support...")});
    ASSERT_EQ(prompts.asked.size(), 1);
    ui::PromptDialog dialog(prompts.asked[0]);
    dialog.show();
    settle();
    const QString path =
        QStringLiteral(VELTO_SCREENSHOT_DIR "/apple_setup_installing_%1.png").arg(language);
    ASSERT_TRUE(dialog.grab().save(path)) << path.toStdString();
    EXPECT_FALSE(dialog.button(1)->isEnabled());
    EXPECT_TRUE(dialog.busyRow()->isVisible());
    const QStringList problems = test::cutTexts(&dialog);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    release.finish();
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.asked.size() == 2; }));
}

// The window as the application composes it, before any device: both panels show their
// empty states over an empty local folder.
TEST_P(Screenshots, MainWindowHasTheToolbarWithTheApplicationIconFirst)
{
    const QString language = QString::fromLatin1(GetParam());
    test::HomeWindowStage stage(language);
    stage.open();
    stage.useLocalFolder();
    ui::MainWindow &window = stage.window();
    ASSERT_TRUE(window.grab().save(
        QStringLiteral(VELTO_SCREENSHOT_DIR "/main_window_%1.png").arg(language)));
    const QStringList problems = test::cutTexts(&window);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    for (const QWidget *panel :
         {static_cast<QWidget *>(stage.composition->missions().localPanel()),
          static_cast<QWidget *>(stage.composition->missions().devicePanel())}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisibleTo(&window));
        const ui::MissionListFrame *frame = panel->findChild<ui::MissionListFrame *>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->state(), ui::MissionListFrame::State::message);
    }
    auto *toolbar = window.findChild<QWidget *>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->height(), ui::MainWindow::kToolbarHeight);
    EXPECT_EQ(toolbar->mapTo(&window, QPoint(0, 0)).y(), 0);
    QToolButton *about = window.aboutButton();
    EXPECT_LT(about->x(), 20);
    EXPECT_EQ(about->toolTip(), l10n::tr(QStringLiteral("about")));
    EXPECT_FALSE(about->icon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, Screenshots, ::testing::Values("en", "ja", "ru"));

} // namespace
