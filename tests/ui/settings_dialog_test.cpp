#include "home_stack.h"
#include "l10n/app_localizations.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "transports/transport_registry.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main_window.h"
#include "ui/widgets/switch_button.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::readFile;

namespace {

class SettingsDialogTest : public ::testing::Test {
protected:
    test::ShellFixture shell;
    TransportRegistry registry;
    test::HomeStack home{registry, *shell.preferences, shell.dir.path()};
    ui::MainWindow window{registry, *shell.preferences, *shell.locale, home.screen()};

    ui::SettingsDialog *openSettings()
    {
        window.showSettingsDialog();
        auto *dialog = window.findChild<ui::SettingsDialog *>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static void choose(QComboBox *box, const QVariant &value)
    {
        const int index = box->findData(value);
        ASSERT_GE(index, 0) << value.toString().toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_F(SettingsDialogTest, ChoosingALanguageSwitchesOpenWindowsAtOnceAndIsSaved)
{
    window.show();
    window.showNativeAboutPanel();
    auto *about = window.findChild<ui::AboutDialog *>();
    ASSERT_NE(about, nullptr);
    auto *settings = openSettings();
    ASSERT_EQ(window.aboutButton()->toolTip(), QStringLiteral("About VeltoLink"));

    choose(settings->languageBox(), QStringLiteral("de"));

    // Before any wait: the texts of every open window already changed.
    const l10n::AppLocalizations german(QStringLiteral("de"));
    EXPECT_EQ(window.aboutButton()->toolTip(), german.tr(QStringLiteral("about")));
    EXPECT_NE(window.aboutButton()->toolTip(), QStringLiteral("About VeltoLink"));
    const auto aboutButtons = about->findChildren<QPushButton *>();
    EXPECT_TRUE(std::any_of(aboutButtons.begin(), aboutButtons.end(), [&](QPushButton *b) {
        return b->text() == german.tr(QStringLiteral("close"));
    }));
    EXPECT_EQ(settings->windowTitle(), german.tr(QStringLiteral("settings")));
    // The chosen entry stays chosen while the texts change under it.
    EXPECT_EQ(settings->languageBox()->currentData().toString(), QStringLiteral("de"));

    const QString file = shell.file(QStringLiteral("locale_override.txt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(file) == "de"; }, 2000));
}

TEST_F(SettingsDialogTest, SystemDefaultIsFirstAndWritesSystem)
{
    auto *settings = openSettings();
    QComboBox *box = settings->languageBox();
    ASSERT_EQ(box->count(), 15);
    EXPECT_TRUE(box->itemText(0).startsWith(QStringLiteral("🌐 ")));
    EXPECT_EQ(box->itemData(1).toString(), QStringLiteral("en"));
    EXPECT_EQ(box->itemText(12), QStringLiteral("🇯🇵 日本語"));
    choose(box, QStringLiteral("it"));
    choose(box, QString());
    const QString file = shell.file(QStringLiteral("locale_override.txt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(file) == "system"; }, 2000));
    EXPECT_FALSE(shell.locale->localeOverride().has_value());
}

TEST_F(SettingsDialogTest, ChoosingNerdWritesNerd)
{
    auto *settings = openSettings();
    EXPECT_EQ(settings->modeBox()->currentData().toString(), QStringLiteral("smart"));
    choose(settings->modeBox(), QStringLiteral("nerd"));
    EXPECT_FALSE(shell.preferences->smartMode());
    EXPECT_EQ(readFile(shell.file(QStringLiteral("ui_mode.txt"))), "nerd");
}

TEST_F(SettingsDialogTest, SwitchesWriteTheirFiles)
{
    auto *settings = openSettings();
    ASSERT_TRUE(settings->autoUsbRefreshSwitch()->isChecked());
    QTest::mouseClick(settings->autoUsbRefreshSwitch(), Qt::LeftButton);
    EXPECT_FALSE(shell.preferences->autoUsbRefreshEnabled());
    EXPECT_EQ(readFile(shell.file(QStringLiteral("auto_usb_refresh.txt"))), "off");
    QTest::mouseClick(settings->usageStatisticsSwitch(), Qt::LeftButton);
    EXPECT_EQ(readFile(shell.file(QStringLiteral("usage_statistics.txt"))), "off");
}

TEST_F(SettingsDialogTest, ControlsArePresetFromTheSavedValues)
{
    shell.preferences->setSmartMode(false);
    shell.preferences->setAutoUsbRefreshEnabled(false);
    test::runTask(shell.locale->setLocaleCode(QStringLiteral("ru")));
    auto *settings = openSettings();
    EXPECT_EQ(settings->modeBox()->currentData().toString(), QStringLiteral("nerd"));
    EXPECT_FALSE(settings->autoUsbRefreshSwitch()->isChecked());
    EXPECT_EQ(settings->languageBox()->currentData().toString(), QStringLiteral("ru"));
}

TEST_F(SettingsDialogTest, InformationButtonOpensTheSmartModeExplanation)
{
    auto *settings = openSettings();
    settings->smartModeInfoButton()->click();
    const auto dialogs = settings->findChildren<QDialog *>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first()->windowTitle(), QStringLiteral("What Smart mode does"));
}

TEST_F(SettingsDialogTest, ApplicationIconOpensAboutWhichLeadsToChangeLogAndSettings)
{
    window.aboutButton()->click();
    auto *about = window.findChild<ui::AboutDialog *>();
    ASSERT_NE(about, nullptr);
    QPushButton *settingsButton = nullptr;
    for (QPushButton *button : about->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Settings"))
            settingsButton = button;
    ASSERT_NE(settingsButton, nullptr);
    settingsButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<ui::SettingsDialog *>(); }, 2000));
}

} // namespace
