#include "dialog_answers.h"
#include "test_support.h"
#include "ui/dialog_user_prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/connection_guide_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/dialogs/text_document_dialog.h"
#include "ui/external_url.h"
#include "ui/theme.h"
#include "ui/widgets/large_preview_card.h"
#include "ui/widgets/link_button.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Receives what QDesktopServices would hand to the browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

TEST(ExternalUrl, OnlyHttpAndHttpsAddressesReachTheBrowser)
{
    UrlRecorder recorder;
    for (const char *scheme : {"http", "https", "file", "javascript", "ftp", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://veltolink.app", true},
        {"http://example.com/path?q=1", true},
        {"  HTTPS://veltolink.app/x  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"veltolink.app", false},
        {"calc.exe & https://x", false},
        {"", false},
    };
    for (const auto &c : cases) {
        recorder.opened.clear();
        EXPECT_EQ(ui::openExternalUrl(QString::fromLatin1(c.address)), c.opens) << c.address;
        EXPECT_EQ(recorder.opened.size(), c.opens ? 1 : 0) << c.address;
    }
    for (const char *scheme : {"http", "https", "file", "javascript", "ftp", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

app::Prompt countdownPrompt(bool dismissable)
{
    app::Prompt prompt;
    prompt.title = QStringLiteral("Confirm overwrite?");
    prompt.body = QStringLiteral("Do you want to overwrite this mission?");
    prompt.dismissable = dismissable;
    prompt.buttons = {
        {QStringLiteral("Cancel")},
        {QStringLiteral("Proceed"), true, true, 2, QStringLiteral("Proceed ({seconds}s)")}};
    return prompt;
}

TEST(PromptDialog, CountdownButtonCountsDownVisiblyAndCannotBePressedEarly)
{
    ui::PromptDialog dialog(countdownPrompt(true));
    dialog.setCountdownTimerEnabled(false);
    int finished = -2;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });
    dialog.show();
    QPushButton *proceed = dialog.button(1);
    EXPECT_EQ(proceed->text(), QStringLiteral("Proceed (2s)"));
    EXPECT_FALSE(proceed->isEnabled());
    emit proceed->clicked(); // even a forged click does nothing yet
    EXPECT_EQ(finished, -2);
    dialog.tick();
    EXPECT_EQ(proceed->text(), QStringLiteral("Proceed (1s)"));
    dialog.tick();
    EXPECT_EQ(proceed->text(), QStringLiteral("Proceed"));
    ASSERT_TRUE(proceed->isEnabled());
    QTest::mouseClick(proceed, Qt::LeftButton);
    EXPECT_EQ(finished, 1);
}

// An action that cannot run now is shown, so the pilot knows it exists, but not pressable.
TEST(PromptDialog, ADisabledButtonIsShownButCannotBePressed)
{
    app::Prompt prompt;
    prompt.title = QStringLiteral("DJI Fly is open");
    app::PromptButton closeApp{QStringLiteral("Close DJI Fly"), true};
    closeApp.enabled = false;
    prompt.buttons = {{QStringLiteral("Close")}, closeApp};
    ui::PromptDialog dialog(prompt);
    int finished = -2;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });
    dialog.show();
    QPushButton *button = dialog.button(1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Close DJI Fly"));
    EXPECT_FALSE(button->isEnabled());
    emit button->clicked();
    EXPECT_EQ(finished, -2);
}

TEST(PromptDialog, NonDismissableQuestionIgnoresEscapeAndClose)
{
    ui::PromptDialog dialog(countdownPrompt(false));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.button(0)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST(PromptDialog, DismissableQuestionAnswersMinusOneOnEscape)
{
    ui::PromptDialog dialog(countdownPrompt(true));
    int finished = -2;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(finished, -1);
}

// A question of a kind that is never open twice, answerable at once.
app::Prompt guardedPrompt()
{
    app::Prompt prompt = countdownPrompt(true);
    prompt.guardKey = QStringLiteral("overwrite");
    prompt.buttons[1].countdownSeconds = 0;
    return prompt;
}

TEST(DialogUserPrompts, AnAnswerGivenInTheRunningLoopReachesTheWaitingQuestion)
{
    // The pilot answers while the question's coroutine waits: the answer must arrive, the
    // dialog must go away, and the same kind may be asked again afterwards.
    QWidget window;
    window.resize(800, 600);
    window.show();
    ui::DialogUserPrompts prompts(&window);
    const app::Prompt prompt = guardedPrompt();

    for (int round = 0; round < 2; ++round) {
        test::answerWhenShown<ui::PromptDialog>(
            &window, [](ui::PromptDialog *dialog) { dialog->button(1)->click(); });
        EXPECT_EQ(test::resultWithin(prompts.ask(prompt)), std::optional<int>(1)) << round;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window.findChildren<ui::PromptDialog *>().isEmpty();
        })) << round;
    }
}

TEST(DialogUserPrompts, AGuardedKindIsNeverOpenTwice)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    ui::DialogUserPrompts prompts(&window);
    const app::Prompt prompt = guardedPrompt();

    int second = -2;
    // While the first question is open, the same kind asked again is refused at once.
    test::answerWhenShown<ui::PromptDialog>(&window, [&](ui::PromptDialog *dialog) {
        second = test::resultWithin(prompts.ask(prompt), 2000).value_or(-2);
        EXPECT_EQ(window.findChildren<ui::PromptDialog *>().size(), 1);
        dialog->button(0)->click();
    });
    EXPECT_EQ(test::resultWithin(prompts.ask(prompt)), std::optional<int>(0));
    EXPECT_EQ(second, -1);
}

TEST(DialogUserPrompts, AWindowClosedUnderAQuestionEndsItAsDismissed)
{
    auto window = std::make_unique<QWidget>();
    window->show();
    ui::DialogUserPrompts prompts(window.get());
    test::answerWhenShown<ui::PromptDialog>(
        window.get(), [&](ui::PromptDialog *) { QTimer::singleShot(0, [&] { window.reset(); }); });
    EXPECT_EQ(test::resultWithin(prompts.ask(countdownPrompt(true))), std::optional<int>(-1));
}

TEST(DialogUserPrompts, TheFolderPickersChoiceReachesTheWaitingCaller)
{
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = QDir(folder.path()).absoluteFilePath(QStringLiteral("missions"));
    ASSERT_TRUE(QDir().mkpath(chosen));

    test::answerWhenShown<QFileDialog>(&window, [&](QFileDialog *dialog) {
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(test::resultWithin(prompts.chooseFolder(QStringLiteral("Folder"), folder.path())),
              std::optional<QString>(chosen));
    test::answerWhenShown<QFileDialog>(&window, [](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(test::resultWithin(prompts.chooseFolder(QStringLiteral("Folder"), folder.path())),
              std::optional<QString>(QString()));
}

TEST(DialogUserPrompts, PicturesAreShownSideBySide)
{
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    app::Prompt prompt = countdownPrompt(true);
    QImage left(300, 200, QImage::Format_RGB32), right(300, 200, QImage::Format_RGB32);
    left.fill(Qt::red);
    right.fill(Qt::blue);
    prompt.previews = {{QStringLiteral("Device"), app::PendingPicture::resolved(left)},
                       {QStringLiteral("Local"), app::PendingPicture::resolved(right)}};
    QList<QRect> pictures;
    test::answerWhenShown<ui::PromptDialog>(&window, [&](ui::PromptDialog *dialog) {
        for (ui::LargePreviewCard *card : dialog->previewCards())
            pictures << card->geometry();
        dialog->button(0)->click();
    });
    EXPECT_EQ(test::resultWithin(prompts.ask(prompt)), std::optional<int>(0));
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].top(), pictures[1].top());
    EXPECT_LT(pictures[0].right(), pictures[1].left());
}

TEST(PromptDialog, LinkButtonRunsItsActionAndKeepsTheQuestionOpen)
{
    app::Prompt prompt = countdownPrompt(false);
    int linkPresses = 0;
    prompt.linkText = QStringLiteral("example.test/planner");
    prompt.onLink = [&linkPresses] {
        ++linkPresses;
    };
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::green);
    prompt.previews = {{QStringLiteral("Device"), app::PendingPicture::resolved(picture)},
                       {QStringLiteral("Local"), app::PendingPicture::resolved(picture)}};
    prompt.picturesSeparator = QStringLiteral("\u2190");
    ui::PromptDialog dialog(prompt);
    dialog.show();
    ASSERT_NE(dialog.linkButton(), nullptr);
    EXPECT_EQ(dialog.linkButton()->text(), "example.test/planner");
    QTest::mouseClick(dialog.linkButton(), Qt::LeftButton);
    EXPECT_EQ(linkPresses, 1);
    EXPECT_TRUE(dialog.isVisible());
    auto *separator = dialog.findChild<QLabel *>(QStringLiteral("picturesSeparator"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->text(), QStringLiteral("\u2190"));
}

TEST(PromptDialog, EnterAnswersWithTheSuggestedButtonNotThePlannerLink)
{
    app::Prompt prompt = countdownPrompt(false);
    prompt.buttons[1].countdownSeconds = 0;
    int linkPresses = 0;
    prompt.linkText = QStringLiteral("example.test/planner");
    prompt.onLink = [&linkPresses] {
        ++linkPresses;
    };
    ui::PromptDialog dialog(prompt);
    int finished = -2;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.focusWidget(), dialog.button(1));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(linkPresses, 0);
}

TEST(DialogUserPrompts, AChoiceNeedsASelectedItemBeforeItCanBeConfirmed)
{
    QWidget window;
    window.show();
    ui::DialogUserPrompts prompts(&window);
    app::Prompt prompt;
    prompt.title = QStringLiteral("Pick one");
    prompt.buttons = {app::PromptButton{QStringLiteral("Cancel")},
                      app::PromptButton{QStringLiteral("Restore"), true}};
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QList<app::PromptChoice> choices = {{"Yesterday", "Waypoints: 4", picture},
                                              {"Last week", "Waypoints: 7", QImage()}};
    test::answerWhenShown<ui::PromptDialog>(&window, [](ui::PromptDialog *dialog) {
        ASSERT_NE(dialog->choiceList(), nullptr);
        EXPECT_EQ(dialog->choiceList()->count(), 2);
        // The list starts with the keyboard focus on its first item.
        EXPECT_EQ(dialog->choiceList()->currentRow(), 0);
        EXPECT_TRUE(dialog->button(1)->isEnabled());
        dialog->choiceList()->setCurrentRow(-1);
        EXPECT_FALSE(dialog->button(1)->isEnabled());
        // Taking the focus makes the first row current without choosing it.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(dialog->choiceList(), &focusIn);
        EXPECT_EQ(dialog->choiceList()->currentRow(), 0);
        EXPECT_FALSE(dialog->button(1)->isEnabled());
        dialog->choiceList()->setCurrentRow(1);
        EXPECT_TRUE(dialog->button(1)->isEnabled());
        dialog->button(1)->click();
    });
    EXPECT_EQ(test::resultWithin(prompts.choose(prompt, choices, 1)), std::optional<int>(1));

    // Cancel answers -1 even with an item selected.
    test::answerWhenShown<ui::PromptDialog>(&window, [](ui::PromptDialog *dialog) {
        dialog->choiceList()->setCurrentRow(0);
        dialog->button(0)->click();
    });
    EXPECT_EQ(test::resultWithin(prompts.choose(prompt, choices, 1)), std::optional<int>(-1));
}

TEST(DialogUserPrompts, NoticeFloatsOverTheWindowAndGoesAway)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    ui::DialogUserPrompts prompts(&window);
    prompts.notify(QStringLiteral("Logs copied to clipboard"), app::NoticeKind::success, 500);
    EXPECT_EQ(prompts.visibleNotice(), QStringLiteral("Logs copied to clipboard"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.visibleNotice().isEmpty(); }, 5000));
}

TEST(ConnectionGuide, IosAdviceFollowsTheOperatingSystem)
{
    const auto windows = ui::ConnectionGuideDialog::sections(true);
    const auto other = ui::ConnectionGuideDialog::sections(false);
    ASSERT_EQ(windows.size(), 4);
    EXPECT_EQ(windows[2].bullets[1], QStringLiteral("helpIosBullet2"));
    EXPECT_EQ(other[2].bullets[1], QStringLiteral("helpIosBullet2NonWindows"));
    EXPECT_TRUE(windows[3].body.isEmpty());

    ui::ConnectionGuideDialog dialog(false);
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Connect iPhone via USB and unlock it.")));
    EXPECT_EQ(texts.count(QStringLiteral("• ")), 13);
    EXPECT_EQ(texts.filter(QStringLiteral("iTunes")).size(), 0);
}

TEST(ConnectionGuide, MachineChecksFollowTheAdviceAndSurviveALanguageChange)
{
    ui::ConnectionGuideDialog dialog(false);
    const QStringList lines = {QStringLiteral("ADB: \u2713 adb: /usr/bin/adb"),
                               QStringLiteral("iPhone: \u2717 usbmuxd: not installed")};
    dialog.setMachineChecks(lines);
    QStringList checks;
    for (QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("machineCheck")))
        checks << label->text();
    EXPECT_EQ(checks, lines);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    checks.clear();
    for (QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("machineCheck")))
        checks << label->text();
    EXPECT_EQ(checks, lines);
}

TEST(AboutDialog, ShowsTheVersionOrUnknown)
{
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0+12"));
    EXPECT_EQ(ui::AboutDialog::versionValue(), QStringLiteral("1.4.0+12"));
    QCoreApplication::setApplicationVersion(QString());
    ui::AboutDialog dialog;
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Version unknown")));
    QCoreApplication::setApplicationVersion(saved);
}

TEST(AboutDialog, LicencesButtonOnlyWhenTheNoticesArePackaged)
{
    ui::AboutDialog dialog;
    QPushButton *licences = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Licences"))
            licences = button;
    ASSERT_NE(licences, nullptr);
    const bool packaged = QFile::exists(QStringLiteral(":/asset/THIRD_PARTY_NOTICES.md"));
    EXPECT_EQ(licences->isVisibleTo(&dialog), packaged);
    if (packaged) {
        licences->click();
        auto *notices = dialog.findChild<ui::TextDocumentDialog *>();
        ASSERT_NE(notices, nullptr);
        EXPECT_FALSE(notices->shownText().trimmed().isEmpty());
    }
}

// Whether some pixel of the widget's picture is (nearly) `colour`: glyph cores of its text.
bool drawsInColour(QWidget *widget, QColor colour)
{
    const QImage picture = widget->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                24)
                return true;
        }
    return false;
}

TEST(AboutDialog, LicencesIsALinkLikeTheAddressAndTheKeyboardReachesIt)
{
    ui::AboutDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *address = dialog.findChild<ui::LinkButton *>(QStringLiteral("makerLink"));
    auto *licences = dialog.findChild<ui::LinkButton *>(QStringLiteral("licencesLink"));
    ASSERT_TRUE(address && licences);
    EXPECT_EQ(licences->text(), QStringLiteral("Licences"));
    licences->setVisible(true); // shown only when the notices are packaged
    const QColor link = dialog.palette().color(QPalette::Link);
    ASSERT_NE(link.rgb(), dialog.palette().color(QPalette::WindowText).rgb());
    EXPECT_TRUE(drawsInColour(address, link));
    EXPECT_TRUE(drawsInColour(licences, link));
    EXPECT_EQ(licences->cursor().shape(), address->cursor().shape());

    // Tab goes from the address to the licences and rings it (a click's focus does not),
    // and Space opens the notices.
    address->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(address->showsFocusRing());
    QTest::keyClick(address, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), licences);
    EXPECT_TRUE(licences->showsFocusRing());
    if (QFile::exists(QStringLiteral(":/asset/THIRD_PARTY_NOTICES.md"))) {
        QTest::keyClick(licences, Qt::Key_Space);
        EXPECT_NE(dialog.findChild<ui::TextDocumentDialog *>(), nullptr);
    }
}

TEST(ChangeLog, MissingAssetShowsNotAvailable)
{
    ui::TextDocumentDialog missing(QStringLiteral("changeLog"), QStringLiteral(":/asset/none.txt"),
                                   ui::TextDocumentDialog::Format::plain);
    EXPECT_EQ(missing.shownText(), QStringLiteral("Changelog not available."));
    std::unique_ptr<ui::TextDocumentDialog> packaged(ui::TextDocumentDialog::changeLog(nullptr));
    EXPECT_TRUE(packaged->shownText().startsWith(QStringLiteral("VeltoLink change log")));
}

TEST(Theme, DarkSchemeKeepsTextReadable)
{
    const ui::ThemeColors &t = ui::themeColors();
    EXPECT_LT(t.surface.lightnessF(), 0.15);
    EXPECT_GT(t.onSurface.lightnessF(), 0.8);
    EXPECT_GT(t.primary.lightnessF(), t.onPrimary.lightnessF() + 0.4);
    // The accent keeps the seed's blue-grey hue.
    const int seedHue = QColor::fromRgba(ui::kSeedColor).hslHue();
    EXPECT_NEAR(t.primary.hslHue(), seedHue, 15);
}

} // namespace

#include "shell_widgets_test.moc"
