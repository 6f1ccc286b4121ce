/*
 * Checks what a language switch does to a running Qt application: existing widgets reword
 * themselves before applyLanguage returns, Qt's own standard texts follow, and a settings
 * controller can drive the switch. The language is application-wide state, so the fixture puts
 * English back after its tests. The last test stands outside the fixture and checks that locale
 * warnings stay out of the log file.
 */
#include "l10n/language_switch.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_settings_controller.h"
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include "qstring_printer.h"

#include <gtest/gtest.h>

using velto::l10n::applyLanguage;
using velto::l10n::tr;

namespace {

// A label that words itself the way the app's widgets do: on every language change.
class RetranslatingLabel : public QLabel {
public:
    explicit RetranslatingLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
        // The first text is set here, because a LanguageChange event comes only with a later
        // switch.
        retranslate();
    }
    // Counts LanguageChange events, not the wording done in the constructor.
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
            retranslate();
        }
        QLabel::changeEvent(event);
    }

private:
    void retranslate() { setText(velto::l10n::tr(QStringLiteral("cancel"))); }
};

class LanguageSwitch : public testing::Test {
protected:
    // Also runs after a failed ASSERT, so a test that stops halfway does not leave its language to
    // the next one.
    void TearDown() override { applyLanguage(QStringLiteral("en")); }
};

TEST_F(LanguageSwitch, OpenWindowsRetranslateBeforeTheCallReturns)
{
    applyLanguage(QStringLiteral("en"));
    QWidget shown;
    auto *child = new RetranslatingLabel;
    auto *layout = new QVBoxLayout(&shown);
    // The layout belongs to shown, so adding the label makes shown its parent. The label is then
    // deleted together with that window.
    layout->addWidget(child);
    shown.show();
    RetranslatingLabel hidden; // a top-level widget that has no native window yet
    QCoreApplication::processEvents();
    ASSERT_EQ(child->text(), QStringLiteral("Cancel"));
    // Only the coming switch may count. No events are processed after it, so the label changes
    // must happen inside the applyLanguage call.
    child->changes = hidden.changes = 0;

    applyLanguage(QStringLiteral("de"));

    // At least one, not exactly one: Qt can send the event several times in one switch, for
    // instance for each translator installed or removed.
    EXPECT_GE(child->changes, 1);
    EXPECT_GE(hidden.changes, 1);
    EXPECT_EQ(child->text(), tr(QStringLiteral("cancel")));
    EXPECT_EQ(hidden.text(), child->text());
    // Without this, a switch that did nothing would pass the text comparisons above, as both sides
    // would still be English.
    EXPECT_NE(child->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(velto::l10n::AppLocalizations::current().languageCode(), QStringLiteral("de"));
}

TEST_F(LanguageSwitch, QtStandardTextsFollowTheLanguage)
{
    applyLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    applyLanguage(QStringLiteral("ja"));
    // Two inequalities: neither the previous German text nor the untranslated English may remain.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    applyLanguage(QStringLiteral("zh"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    // Romanian has no Qt translation: Qt's English, not the previous language.
    applyLanguage(QStringLiteral("ro"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(LanguageSwitch, FollowsTheChoiceBeforeItIsSaved)
{
    QTemporaryDir folder;
    velto::test::writeFile(folder.filePath("locale_override.txt"), "fr");
    auto controller =
        velto::test::runTask(velto::l10n::LocaleSettingsController::load(folder.path()));
    RetranslatingLabel open;
    // Applies the saved "fr" at once, so the open label is already French before a new choice is
    // made.
    velto::l10n::followLocaleSettings(controller.get());
    EXPECT_EQ(open.text(), velto::l10n::AppLocalizations(QStringLiteral("fr")).tr("cancel"));

    QString textWhenSaved;
    // Qt calls slots in the order of connection. This one is connected after followLocaleSettings,
    // so it records the label's text once earlier listeners have had their turn.
    QObject::connect(controller.get(),
                     &velto::l10n::LocaleSettingsController::localeOverrideChanged, &open,
                     [&] { textWhenSaved = open.text(); });
    velto::test::runTask(controller->setLocaleCode(QStringLiteral("ko")));
    EXPECT_EQ(textWhenSaved, velto::l10n::AppLocalizations(QStringLiteral("ko")).tr("cancel"));
    EXPECT_EQ(velto::test::readFile(folder.filePath("locale_override.txt")), "ko");

    // "Follow the system": whatever the system language is, its effective language.
    velto::test::runTask(controller->setLocaleCode(std::nullopt));
    EXPECT_EQ(velto::l10n::AppLocalizations::current().languageCode(),
              controller->effectiveLocale(velto::l10n::systemLocaleName()));
}

TEST(LocaleWarnings, StayOutOfTheDiagnosticsLog)
{
    auto &diagnostics = velto::StartupDiagnostics::instance();
    diagnostics.initialize();
    // With no log file, the last check would have nothing to search and would prove nothing.
    ASSERT_FALSE(diagnostics.logFilePath().isEmpty());
    // Installing a handler returns the one before it, so a null handler is installed briefly just
    // to learn the current one. It goes back at once and again at the end.
    const QtMessageHandler before = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(before);
    velto::installQtMessageLogging();
    {
        // Three causes of a locale warning follow: an unsupported saved code, an unsupported
        // choice and an empty folder path. The scope ends the controller and the folder while
        // message logging is still installed.
        QTemporaryDir folder;
        velto::test::writeFile(folder.filePath("locale_override.txt"), "xx");
        auto controller =
            velto::test::runTask(velto::l10n::LocaleSettingsController::load(folder.path()));
        velto::test::runTask(controller->setLocaleCode(QStringLiteral("klingon")));
        velto::test::runTask(velto::l10n::LocaleSettingsController::load(QString()));
    }
    qInstallMessageHandler(before);
    EXPECT_FALSE(velto::test::readFile(diagnostics.logFilePath()).contains("[LOCALE]"));
}

} // namespace
