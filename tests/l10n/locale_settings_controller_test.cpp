/*
 * Checks how the saved language choice is read from locale_override.txt, changed at run time and
 * turned into the language in effect. Loading and choosing are tasks, and runTask completes them
 * before the checks that follow. The tests use temporary folders of their own, apart from the one
 * that passes an empty path. WarningCapture replaces Qt's global message handler, so it must exist
 * before the call whose warnings are examined.
 */
#include "l10n/locale_settings_controller.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using velto::l10n::LocaleSettingsController;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

// Collects the "[LOCALE] " warnings while alive.
class WarningCapture {
public:
    WarningCapture()
    {
        // The list is shared by all captures, so a new one starts by emptying it. Two captures
        // alive at once would mix their lines.
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                // Messages of other categories are dropped, not passed on to the previous handler,
                // so they are not shown while a capture is alive.
                if (QLatin1String(context.category) == QLatin1String("velto.locale"))
                    s_lines << message;
            });
    }
    // Puts back the handler found at construction, so nested captures have to end in reverse
    // order.
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Static because Qt takes a plain function as handler: the lambda can capture nothing and has
    // no object to store the lines in.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

std::unique_ptr<LocaleSettingsController> loadFrom(const QString &folder)
{
    return runTask(LocaleSettingsController::load(folder));
}

struct FileCase {
    const char *name;
    QByteArray content;
    // nullopt means that no language is chosen and the system's language decides.
    std::optional<QString> expectedOverride;
    const char *expectedWarning; // start of the warning, or "" for none
};

class LocaleFileRules : public testing::TestWithParam<FileCase> {};

TEST_P(LocaleFileRules, ReadsTheSavedChoice)
{
    const FileCase &c = GetParam();
    QTemporaryDir folder;
    writeFile(folder.filePath("locale_override.txt"), c.content);
    WarningCapture warnings;
    const auto controller = loadFrom(folder.path());
    EXPECT_EQ(controller->localeOverride(), c.expectedOverride);
    // Looks at the first character, so a row must give "" and not a null pointer when it expects
    // no warning.
    if (*c.expectedWarning) {
        // Stops the test here on a wrong count, as first() needs a list that is not empty.
        ASSERT_EQ(warnings.lines().size(), 1) << warnings.lines().join('\n').toStdString();
        EXPECT_TRUE(warnings.lines().first().startsWith(QString::fromUtf8(c.expectedWarning)))
            << warnings.lines().first().toStdString();
    } else {
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
    }
    // The path is kept even when the content was refused, so a later choice can still be written
    // there.
    EXPECT_EQ(controller->preferenceFilePath(), folder.filePath("locale_override.txt"));
}

// Only the start of the warning is compared. The "Unknown" row spells out the rest, with the
// refused code in quotes.
const char kUnsupported[] = "[LOCALE] Ignoring unsupported saved locale override";

// Content is trimmed and lowercased, so " IT \n" gives "it", and a byte order mark is skipped.
// "system" and blank content mean no override and give no warning. "pt_BR" is refused although
// "pt" is supported: a saved choice is not cut down to its language. "HugeWhitespace" would be
// "de" after trimming but is refused as well. "Binary" passes its length of 6 because its first
// byte is zero, which would end a plain C string.
INSTANTIATE_TEST_SUITE_P(
    Contents, LocaleFileRules,
    testing::Values(
        FileCase{"SpacesAndCapitals", " IT \n", "it", ""}, FileCase{"Plain", "ko", "ko", ""},
        FileCase{"ByteOrderMark", "\xEF\xBB\xBFpl\r\n", "pl", ""},
        FileCase{"System", "system", std::nullopt, ""},
        FileCase{"SystemCapitals", " SYSTEM\n", std::nullopt, ""},
        FileCase{"Empty", "", std::nullopt, ""}, FileCase{"Blank", " \n\t", std::nullopt, ""},
        FileCase{"Unknown", "xx", std::nullopt,
                 "[LOCALE] Ignoring unsupported saved locale "
                 "override \"xx\"."},
        FileCase{"Region", "pt_BR", std::nullopt, kUnsupported},
        FileCase{"Binary", QByteArray("\x00\xff\xfe\x01it", 6), std::nullopt, kUnsupported},
        FileCase{"Huge", QByteArray(1 << 20, 'a'), std::nullopt, kUnsupported},
        FileCase{"HugeWhitespace", QByteArray(64 * 1024, ' ') + "de", std::nullopt, kUnsupported}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocaleSettingsController, NoFileMeansNoOverrideAndNoWarning)
{
    QTemporaryDir folder;
    WarningCapture warnings;
    const auto controller = loadFrom(folder.path());
    EXPECT_EQ(controller->localeOverride(), std::nullopt);
    EXPECT_TRUE(warnings.lines().isEmpty());
}

TEST(LocaleSettingsController, FolderInPlaceOfTheFileIsAReadingError)
{
    QTemporaryDir folder;
    // A folder with the file's name exists but cannot be read as a file, so this counts as an
    // error and not as a missing file.
    QDir(folder.path()).mkdir("locale_override.txt");
    WarningCapture warnings;
    const auto controller = loadFrom(folder.path());
    EXPECT_EQ(controller->localeOverride(), std::nullopt);
    ASSERT_EQ(warnings.lines().size(), 1);
    EXPECT_TRUE(warnings.lines().first().startsWith("[LOCALE] Failed to load locale preference: "));

    // The file stays attached: the next choice is attempted, fails, and still holds.
    runTask(controller->setLocaleCode(QStringLiteral("de")));
    EXPECT_EQ(controller->localeOverride(), QStringLiteral("de"));
    // The capture is still the same one, so the count includes the line from loading: one for the
    // failed read, one for the failed write.
    ASSERT_EQ(warnings.lines().size(), 2);
    EXPECT_TRUE(
        warnings.lines().last().startsWith("[LOCALE] Failed to persist locale override to " +
                                           folder.filePath("locale_override.txt") + ": "));
}

TEST(LocaleSettingsController, UnreadableFileIsAReadingError)
{
    QTemporaryDir folder;
    const QString path = writeFile(folder.filePath("locale_override.txt"), "fr");
    QFile::setPermissions(path, QFileDevice::Permissions());
    // Some users, such as root, can read a file whatever its permission bits say. The load would
    // then find "fr" and give no warning, so the test tries the file first.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    WarningCapture warnings;
    const auto controller = loadFrom(folder.path());
    EXPECT_EQ(controller->localeOverride(), std::nullopt);
    ASSERT_EQ(warnings.lines().size(), 1);
    EXPECT_TRUE(warnings.lines().first().startsWith("[LOCALE] Failed to load locale preference: "));
}

TEST(LocaleSettingsController, PipeInPlaceOfTheFileDoesNotBlock)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("locale_override.txt").toLocal8Bit();
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a loader that simply opened the path would hang this test instead of failing it.
    if (::mkfifo(path.constData(), 0600) != 0)
        GTEST_SKIP() << "no named pipes here";
    WarningCapture warnings;
    const auto controller = loadFrom(folder.path());
    EXPECT_EQ(controller->localeOverride(), std::nullopt);
    EXPECT_EQ(warnings.lines().size(), 1);
}

TEST(LocaleSettingsController, WithoutFolderChoicesHoldForTheRunOnly)
{
    WarningCapture warnings;
    const auto controller = loadFrom(QString());
    EXPECT_EQ(controller->localeOverride(), std::nullopt);
    EXPECT_TRUE(controller->preferenceFilePath().isEmpty());
    // The count is asserted before the lines are indexed. Their order matters too: first the
    // cause, then the result that no path is left.
    ASSERT_EQ(warnings.lines().size(), 2);
    EXPECT_TRUE(
        warnings.lines()[0].startsWith("[LOCALE] Primary preference path resolution failed: "));
    EXPECT_EQ(warnings.lines()[1], "[LOCALE] No writable locale preference path available.");

    // The choice takes effect in memory, and only the saving is given up, with a warning.
    runTask(controller->setLocaleCode(QStringLiteral("ja")));
    EXPECT_EQ(controller->localeOverride(), QStringLiteral("ja"));
    EXPECT_EQ(warnings.lines().last(),
              "[LOCALE] Preference file unavailable. Locale override not persisted.");
}

struct ChoiceCase {
    const char *name;
    std::optional<QString> code;
    std::optional<QString> expectedOverride;
    QByteArray expectedFile;
};

class LocaleChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LocaleChoices, SetsNotifiesAndWrites)
{
    const ChoiceCase &c = GetParam();
    QTemporaryDir support;
    // The folder does not exist yet: it is created with its parents.
    const QString folder = support.filePath("deep/VeltoLink");
    const auto controller = loadFrom(folder);
    // Starts from a language that no row chooses, so every row, including those that clear the
    // override, is a real change.
    runTask(controller->setLocaleCode(QStringLiteral("es")));

    // Created after the first choice, so its signal is not counted.
    QSignalSpy notified(controller.get(), &LocaleSettingsController::localeOverrideChanged);
    runTask(controller->setLocaleCode(c.code));
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(controller->localeOverride(), c.expectedOverride);
    // Clearing the choice does not delete the file but writes "system" into it.
    EXPECT_EQ(readFile(folder + "/locale_override.txt"), c.expectedFile);
    // A second controller reads the file back, which shows that the written form is one the loader
    // accepts: "system" becomes nullopt again.
    EXPECT_EQ(loadFrom(folder)->localeOverride(), c.expectedOverride);
}

// Codes are tidied before they are stored, so " ZH\n" is "zh" both in memory and in the file. A
// missing, an empty and a blank code all mean the same: follow the system.
INSTANTIATE_TEST_SUITE_P(Codes, LocaleChoices,
                         testing::Values(ChoiceCase{"Code", "ru", "ru", "ru"},
                                         ChoiceCase{"Untidy", " ZH\n", "zh", "zh"},
                                         ChoiceCase{"None", std::nullopt, std::nullopt, "system"},
                                         ChoiceCase{"Empty", "", std::nullopt, "system"},
                                         ChoiceCase{"Blank", "  ", std::nullopt, "system"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LocaleSettingsController, UnsupportedChoiceChangesNothing)
{
    QTemporaryDir folder;
    const auto controller = loadFrom(folder.path());
    runTask(controller->setLocaleCode(QStringLiteral("nl")));
    // "system" is a valid file content but not a valid choice, as nullopt takes that role. "pt-BR"
    // is refused because choices, unlike system names, are not reduced to their language.
    for (const QString code : {"system", "xx", "pt-BR"}) {
        // A new capture and a new spy in each round, so the counts start from zero.
        WarningCapture warnings;
        QSignalSpy notified(controller.get(), &LocaleSettingsController::localeOverrideChanged);
        runTask(controller->setLocaleCode(code));
        EXPECT_EQ(notified.count(), 0);
        EXPECT_EQ(controller->localeOverride(), QStringLiteral("nl"));
        EXPECT_EQ(readFile(folder.filePath("locale_override.txt")), "nl");
        ASSERT_EQ(warnings.lines().size(), 1);
        // The warning shows the lowercased code: "pt-BR" is reported as "pt-br".
        EXPECT_EQ(warnings.lines().first(),
                  "[LOCALE] Ignored unsupported locale selection \"" + code.toLower() + "\".");
    }
}

TEST(LocaleSettingsController, ListenersHearTheChoiceBeforeItIsWritten)
{
    QTemporaryDir folder;
    const auto controller = loadFrom(folder.path());
    runTask(controller->setLocaleCode(QStringLiteral("fr")));
    QByteArray fileWhenNotified;
    // Reads the file while the signal is being sent. Finding the old "fr" there proves that
    // listeners are called before the write.
    QObject::connect(controller.get(), &LocaleSettingsController::localeOverrideChanged,
                     [&] { fileWhenNotified = readFile(folder.filePath("locale_override.txt")); });
    runTask(controller->setLocaleCode(QStringLiteral("tr")));
    EXPECT_EQ(fileWhenNotified, "fr");
    EXPECT_EQ(readFile(folder.filePath("locale_override.txt")), "tr");
}

struct EffectiveCase {
    const char *system;
    std::optional<QString> override;
    const char *expected;
};

TEST(LocaleSettingsController, EffectiveLocale)
{
    // System names lose region, script and encoding: "zh-Hant-TW" gives "zh" and "JA_jp.UTF-8"
    // gives "ja". "mo" is mapped to "ro". A language without a table gives English here, while
    // AppLocalizations built directly from such a code shows Italian. An override wins even over a
    // supported system language, as in the last row.
    const EffectiveCase cases[] = {
        {"de_DE", std::nullopt, "de"},
        {"pt-BR", std::nullopt, "pt"},
        {"zh-Hant-TW", std::nullopt, "zh"},
        {"mo", std::nullopt, "ro"},
        {"mo_MD", std::nullopt, "ro"},
        {"iw", std::nullopt, "en"},
        {"he_IL", std::nullopt, "en"},
        {"sv_SE", std::nullopt, "en"},
        {"C", std::nullopt, "en"},
        {"", std::nullopt, "en"},
        {"JA_jp.UTF-8", std::nullopt, "ja"},
        {"sv_SE", "ko", "ko"},
        {"it_IT", "en", "en"},
    };
    for (const EffectiveCase &c : cases) {
        QTemporaryDir folder;
        const auto controller = loadFrom(folder.path());
        // Without an override nothing is set, so these rows run on a folder that has no preference
        // file.
        if (c.override)
            runTask(controller->setLocaleCode(c.override));
        EXPECT_EQ(controller->effectiveLocale(QString::fromUtf8(c.system)), c.expected) << c.system;
    }
}

} // namespace
