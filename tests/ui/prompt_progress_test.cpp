// Questions whose content arrives or changes while they are open: the large preview cards
// (a ring, then the picture covering the box or the placeholder), a confirmation that opens
// before its previews are ready, and the Apple setup running inside its dialog.

#include "app/apple_support/apple_setup_prompts.h"
#include "app/pending_picture.h"
#include "dialog_answers.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "test_support.h"
#include "ui/dialog_user_prompts.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"
#include "ui/widgets/fitted_scroll_area.h"
#include "ui/widgets/large_preview_card.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

using namespace velto;

namespace {

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(LargePreviewCard, ShowsARingThenThePictureCoveringTheBoxOrThePlaceholder)
{
    using State = ui::PreviewBox::State;
    const QRgb box = ui::themeColors().surfaceContainerHighest.rgb();
    struct Case {
        const char *name;
        QImage picture;
        State state;
        // Points of the box (as fractions) that must show the picture's colour.
        QList<QPointF> covered;
    } cases[] = {
        // A wide picture still fills the box from top to bottom (cropped at the sides).
        {"wide", filled({800, 100}, Qt::red), State::picture, {{0.5, 0.04}, {0.5, 0.96}}},
        // A tall one fills it from side to side.
        {"tall", filled({100, 800}, Qt::red), State::picture, {{0.03, 0.5}, {0.97, 0.5}}},
        {"none", QImage(), State::unsupported, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = std::make_shared<app::PendingPicture>();
        ui::LargePreviewCard *card = ui::buildLargePreviewCard(picture, QStringLiteral("Local"));
        std::unique_ptr<QWidget> owner(card);
        card->resize(400, 340);
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
        ui::PreviewBox *preview = card->box();
        EXPECT_EQ(card->label()->text(), "Local");
        // Assistive tools announce the box as a picture named by the label.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(card->box());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Graphic);
        EXPECT_EQ(face->text(QAccessible::Name), "Local");
        EXPECT_EQ(card->label()->font().weight(), QFont::DemiBold);
        EXPECT_NEAR(preview->height(), preview->width() * 3.0 / 4.0, 1);
        EXPECT_EQ(preview->state(), State::loading);
        EXPECT_TRUE(preview->ring()->isVisible());
        EXPECT_EQ(preview->ring()->size(), QSize(22, 22));
        EXPECT_EQ(preview->ring()->geometry().center(), preview->rect().center());

        picture->resolve(c.picture);
        EXPECT_EQ(preview->state(), c.state);
        EXPECT_FALSE(preview->ring()->isVisible());
        const QImage shot = preview->grab().toImage();
        for (const QPointF &at : c.covered) {
            const QPoint pixel(int(at.x() * (shot.width() - 1)), int(at.y() * (shot.height() - 1)));
            EXPECT_EQ(shot.pixel(pixel), QColor(Qt::red).rgb()) << pixel.x() << "," << pixel.y();
        }
        if (c.state == State::unsupported) {
            // The placeholder icon sits in the middle of the empty box.
            EXPECT_EQ(shot.pixel(shot.width() / 2, 4), box);
            bool iconDrawn = false;
            for (int x = shot.width() / 2 - 24; x < shot.width() / 2 + 24 && !iconDrawn; ++x)
                iconDrawn = shot.pixel(x, shot.height() / 2) != box;
            EXPECT_TRUE(iconDrawn);
        }
    }
}

TEST(PromptDialog, AScrollableQuestionShowsItAllAndScrollsOnlyOnAScreenTooShort)
{
    auto picture = std::make_shared<app::PendingPicture>();
    picture->resolve(filled({400, 300}, Qt::blue));
    app::Prompt prompt;
    prompt.title = QStringLiteral("Delete local mission?");
    prompt.body = QStringLiteral("Do you want to delete this local mission?");
    prompt.widthPx = 460;
    prompt.scrollable = true;
    prompt.previews = {{QStringLiteral("Local"), picture}};
    prompt.buttons = {app::PromptButton{QStringLiteral("No")},
                      app::PromptButton{QStringLiteral("Yes"), true}};
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    for (const bool shortScreen : {false, true}) {
        SCOPED_TRACE(shortScreen ? "short screen" : "screen tall enough");
        ui::PromptDialog dialog(prompt);
        auto *area = dialog.findChild<ui::FittedScrollArea *>();
        ASSERT_NE(area, nullptr);
        if (shortScreen)
            area->setReservedHeight(screenHeight - 150); // room for 150 pixels of content
        dialog.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialog.previewCards().size(), 1);
        EXPECT_TRUE(area->isAncestorOf(dialog.previewCards().first()));
        EXPECT_TRUE(area->isAncestorOf(dialog.bodyLabel()));
        EXPECT_EQ(dialog.width(), 460);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), shortScreen);
        if (shortScreen) {
            EXPECT_EQ(area->height(), 150);
            EXPECT_GT(area->widget()->height(), area->viewport()->height());
        } else {
            EXPECT_EQ(area->widget()->height(), area->viewport()->height());
        }
        // The answers stay below the content, inside the dialog.
        const QRect yes(dialog.button(1)->mapTo(&dialog, QPoint()), dialog.button(1)->size());
        EXPECT_TRUE(dialog.rect().contains(yes));
        EXPECT_GE(yes.top(), area->geometry().bottom());
    }
}

TEST(DialogUserPrompts, AConfirmationOpensBeforeItsPreviewsAndFillsThemInAsTheyArrive)
{
    using State = ui::PreviewBox::State;
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    auto device = std::make_shared<app::PendingPicture>();
    auto local = std::make_shared<app::PendingPicture>();
    app::Prompt prompt;
    prompt.title = QStringLiteral("Confirm overwrite?");
    prompt.body = QStringLiteral("Do you want to overwrite this mission?");
    prompt.widthPx = 760;
    prompt.previews = {{QStringLiteral("Device"), device}, {QStringLiteral("Local"), local}};
    prompt.picturesSeparator = QStringLiteral("\u2190");
    prompt.buttons = {app::PromptButton{QStringLiteral("No")},
                      app::PromptButton{QStringLiteral("Yes"), true}};
    QList<State> seen;
    test::answerWhenShown<ui::PromptDialog>(&window, [&](ui::PromptDialog *dialog) {
        const QList<ui::LargePreviewCard *> &cards = dialog->previewCards();
        ASSERT_EQ(cards.size(), 2);
        EXPECT_EQ(cards[0]->label()->text(), "Device");
        EXPECT_EQ(cards[1]->label()->text(), "Local");
        seen << cards[0]->box()->state() << cards[1]->box()->state();
        device->resolve(filled({400, 300}, Qt::blue));
        seen << cards[0]->box()->state() << cards[1]->box()->state();
        local->resolve(QImage());
        seen << cards[0]->box()->state() << cards[1]->box()->state();
        // The cards fit the dialog side by side.
        EXPECT_LT(cards[0]->geometry().right(), cards[1]->geometry().left());
        EXPECT_LE(cards[1]->geometry().right(), dialog->width());
        dialog->button(1)->click();
    });
    EXPECT_EQ(test::resultWithin(prompts.ask(prompt)), std::optional<int>(1));
    const QList<State> expected = {State::loading, State::loading, State::picture,
                                   State::loading, State::picture, State::unsupported};
    EXPECT_EQ(seen, expected);
}

// The setup behind the dialog, run step by step by the test.
class FakeSetup : public QObject {
    Q_OBJECT
public:
    app::AppleSupportProgressCallback progress;
    int runs = 0;
    app::AppleSupportSetupResult result;
    int refreshes = 0;
    QStringList log;

    void finish(app::AppleSupportSetupResult outcome)
    {
        result = std::move(outcome);
        emit finished();
    }

signals:
    void finished();
};

QCoro::Task<app::AppleSupportSetupResult> runFakeSetup(FakeSetup *fake,
                                                       app::AppleSupportProgressCallback progress)
{
    fake->progress = std::move(progress);
    ++fake->runs;
    co_await qCoro(fake, &FakeSetup::finished);
    co_return fake->result;
}

QCoro::Task<void> countRefresh(FakeSetup *fake)
{
    ++fake->refreshes;
    co_return;
}

// The dialogs' parts with the fake behind them: its setup, its log and its device refresh.
app::AppleSetupParts partsAround(app::UserPrompts *prompts, FakeSetup *fake)
{
    app::AppleSetupParts parts;
    parts.prompts = prompts;
    parts.runSetup = [fake](app::AppleSupportProgressCallback progress) {
        return runFakeSetup(fake, std::move(progress));
    };
    parts.log = [fake](const QString &line) {
        fake->log << line;
    };
    parts.refreshDevices = [fake] {
        return countRefresh(fake);
    };
    return parts;
}

QCoro::Task<void> runFlow(app::AppleSetupParts parts, QString code, bool *ended)
{
    co_await app::handleAppleSupportProblem(std::move(parts), std::move(code));
    *ended = true;
}

ui::PromptDialog *shownPrompt(QWidget &window, const QString &title)
{
    ui::PromptDialog *found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (ui::PromptDialog *dialog : window.findChildren<ui::PromptDialog *>())
            if (dialog->isVisible() && dialog->windowTitle() == title)
                found = dialog;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

TEST(AppleSetupDialog, TheSetupRunsInsideTheDialogAndEndsWithItsResult)
{
    l10n::applyLanguage(QStringLiteral("en"));
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    FakeSetup fake;
    const app::AppleSetupParts parts = partsAround(&prompts, &fake);
    const QString code = QStringLiteral("IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING");
    bool ended = false;
    QCoro::Task<void> flow = runFlow(parts, code, &ended);

    ui::PromptDialog *dialog = shownPrompt(window, QStringLiteral("iPhone support required"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), 600);
    QPushButton *cancel = dialog->button(0);
    QPushButton *install = dialog->button(1);
    EXPECT_EQ(install->text(), "Install");
    EXPECT_TRUE(install->isDefault());
    EXPECT_FALSE(dialog->busyRow()->isVisible());
    install->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.runs == 1; }));
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(install->isEnabled());
    EXPECT_EQ(install->text(), "Installing...");
    EXPECT_EQ(dialog->bodyLabel()->text(), "Preparing installation...");

    // Escape, the close button and a second problem report change nothing while it runs.
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    bool secondEnded = false;
    QCoro::Task<void> second = runFlow(parts, code, &secondEnded);
    EXPECT_TRUE(secondEnded) << "the shared guard refused a second setup dialog";
    const bool toolsEnded = [&] {
        bool toolsDone = false;
        QCoro::Task<void> tools =
            runFlow(parts, QStringLiteral("IOS_AFC_WINDOWS_TOOLS_MISSING"), &toolsDone);
        return toolsDone;
    }();
    EXPECT_TRUE(toolsEnded) << "the AFC tools dialog shares the guard";

    struct Step {
        const char *stage;
        const char *message;
        const char *body;
        bool spinner;
    } steps[] = {
        {"detect", "Initial status: {installed: false}", "Preparing installation...", false},
        {"download", "Downloading Apple components...", "Downloading Apple components...", false},
        {"download", "Downloading Apple components... 42.5%",
         "Downloading Apple components... 42.5%", false},
        {"install", "Installing Apple USB support (requires admin confirmation)...",
         "Installing drivers...", true},
        // Once installing, later stages keep the install text.
        {"verify", "Final status: {installed: true}", "Installing drivers...", true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.message);
        fake.progress({QString::fromLatin1(step.stage), QString::fromLatin1(step.message)});
        EXPECT_EQ(dialog->bodyLabel()->text(), step.body);
        EXPECT_EQ(dialog->busyRow()->isVisible(), step.spinner);
        if (step.spinner) {
            auto *busy = dialog->busyRow()->findChild<QLabel *>(QStringLiteral("promptBusyText"));
            ASSERT_NE(busy, nullptr);
            EXPECT_EQ(busy->text(), "Installing...");
            EXPECT_NE(dialog->busyRow()->findChild<ui::ProgressRing *>(), nullptr);
        }
        EXPECT_FALSE(install->isEnabled());
    }

    fake.finish({app::AppleSupportSetupState::installedNow, true,
                 QStringLiteral("Apple device support installed successfully.")});
    ui::PromptDialog *result =
        shownPrompt(window, QStringLiteral("iPhone driver installation completed"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(fake.refreshes, 1);
    EXPECT_EQ(fake.log, QStringList{"Apple support setup result: Apple device support installed "
                                    "successfully."});
    EXPECT_EQ(result->width(), 600);
    EXPECT_TRUE(
        result->bodyLabel()->text().contains(l10n::tr(QStringLiteral("iosInstallRebootRequired"))));
    ASSERT_NE(result->button(0), nullptr);
    EXPECT_EQ(result->button(0)->text(), "OK");
    EXPECT_TRUE(result->button(0)->isDefault());
    result->button(0)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }));
    EXPECT_EQ(fake.runs, 1);
}

TEST(AppleSetupDialog, AFailedSetupShowsItsErrorWithoutRefreshingTheDevices)
{
    l10n::applyLanguage(QStringLiteral("en"));
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    FakeSetup fake;
    const app::AppleSetupParts parts = partsAround(&prompts, &fake);
    bool ended = false;
    QCoro::Task<void> flow =
        runFlow(parts, QStringLiteral("IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING"), &ended);
    ui::PromptDialog *dialog = shownPrompt(window, QStringLiteral("iPhone support required"));
    ASSERT_NE(dialog, nullptr);
    dialog->button(1)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.runs == 1; }));
    fake.finish(
        {app::AppleSupportSetupState::failed, false, QStringLiteral("See log file: x.log")});
    ui::PromptDialog *result =
        shownPrompt(window, QStringLiteral("iPhone driver installation failed"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->bodyLabel()->text().contains("See log file: x.log"));
    EXPECT_EQ(fake.refreshes, 0);
    result->button(0)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }));
}

} // namespace

#include "prompt_progress_test.moc"
