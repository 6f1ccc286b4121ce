/*
 * Checks the lookup of texts by key: the text comes from the table of the requested language, or
 * from the Italian one when the code has no table, and an unknown key comes back unchanged. Name
 * and value pairs passed to tr fill the placeholders. The tests build their own objects from a
 * language code and set no application-wide language.
 */
#include "l10n/app_localizations.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

using velto::l10n::AppLocalizations;
using velto::l10n::TextParams;

namespace {

TEST(AppLocalizations, PlaceholdersAreFilledOnlyWhenGiven)
{
    const AppLocalizations english(QStringLiteral("en"));
    EXPECT_EQ(english.tr("devicesCount", {{"count", "3"}}), "Devices: 3");
    EXPECT_EQ(english.tr("devicesCount"), "Devices: {count}");
    // An argument whose name does not occur in the text is ignored, and the raw placeholder stays
    // visible.
    EXPECT_EQ(english.tr("devicesCount", {{"value", "3"}}), "Devices: {count}");
    EXPECT_EQ(english.tr("mandatoryUpdateBanner", {{"currentVersion", "1.0"}, {"version", "2.0"}}),
              "This app version (1.0) is deprecated and no longer supported. Update available "
              "(2.0).");
    // Replaced in the order given: a value is not searched for later placeholders.
    EXPECT_EQ(english.tr("devicesCount", {{"count", "{value}"}, {"value", "x"}}), "Devices: x");
    // Here value comes first, while the text is still "Devices: {count}", so its x finds nothing
    // to replace. Then count inserts "{value}", and no later pair fills it.
    EXPECT_EQ(english.tr("devicesCount", {{"value", "x"}, {"count", "{value}"}}),
              "Devices: {value}");
}

TEST(AppLocalizations, UnknownKeyIsShownAsItself)
{
    for (const QString code : {"en", "ja", "sv"})
        EXPECT_EQ(AppLocalizations(code).tr("noSuchKey"), "noSuchKey") << code.toStdString();
}

TEST(AppLocalizations, LanguageTableThenItalian)
{
    const AppLocalizations italian(QStringLiteral("it"));
    // If both languages had the same word, the fallback checks below could not tell which table
    // answered.
    ASSERT_NE(italian.tr("cancel"), AppLocalizations(QStringLiteral("en")).tr("cancel"));
    // Outside the fourteen: the Italian texts.
    for (const QString code : {"sv", "sv_SE", "xx", ""}) {
        EXPECT_EQ(AppLocalizations(code).tr("cancel"), italian.tr("cancel")) << code.toStdString();
        EXPECT_EQ(AppLocalizations(code).tr("devicesCount", {{"count", "2"}}),
                  italian.tr("devicesCount", {{"count", "2"}}));
    }
    // Deprecated codes reach their current language's table.
    EXPECT_EQ(AppLocalizations(QStringLiteral("mo")).tr("cancel"),
              AppLocalizations(QStringLiteral("ro")).tr("cancel"));
    EXPECT_EQ(AppLocalizations(QStringLiteral("mo")).languageCode(), "ro");
    EXPECT_EQ(AppLocalizations(QStringLiteral("de_AT")).tr("cancel"),
              AppLocalizations(QStringLiteral("de")).tr("cancel"));
}

TEST(AppLocalizations, EveryLanguageHasItsOwnWording)
{
    const QString english = AppLocalizations(QStringLiteral("en")).tr("confirmOverwriteBody");
    for (const QString &code : velto::l10n::supportedLanguageCodes()) {
        // English would be compared with itself. For the others this proves only a difference from
        // English: a fallback to Italian would pass too.
        if (code != "en") {
            EXPECT_NE(AppLocalizations(code).tr("confirmOverwriteBody"), english)
                << code.toStdString();
        }
    }
}

TEST(AppLocalizations, LanguageNamesAndFlags)
{
    EXPECT_EQ(AppLocalizations::languageName("ja"), "日本語");
    EXPECT_EQ(AppLocalizations::languageFlag("ro"), "🇷🇴");
    EXPECT_EQ(AppLocalizations::languageName("sv"), "sv");
    EXPECT_EQ(AppLocalizations::languageFlag("sv"), "🌐");
    // Unsupported codes get the code itself as name and the globe as flag, so these inequalities
    // show that a supported code has a real entry for both.
    for (const QString &code : velto::l10n::supportedLanguageCodes()) {
        EXPECT_NE(AppLocalizations::languageName(code), code);
        EXPECT_NE(AppLocalizations::languageFlag(code), "🌐");
    }
}

} // namespace
