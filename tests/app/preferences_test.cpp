#include "app/preferences.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velto::app::Preferences;
using velto::test::readFile;
using velto::test::writeFile;

namespace {

struct WordCase {
    const char *content;
    std::optional<bool> expected;
};

class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList logLines;
    Preferences prefs{[this](const QString &line) { logLines << line; },
                      [this] {
                          return dir.path() + QStringLiteral("/support");
                      }};
    QString path(const char *file) const { return dir.path() + "/support/" + file; }
};

TEST_F(PreferencesTest, UiModeFileReadingRules)
{
    const WordCase cases[] = {
        {"smart", true},
        {"  SMART \n", true},
        {"nerd", false},
        {"Nerd\r\n", false},
        {"", std::nullopt},
        {"manual", std::nullopt},
        {"smart nerd", std::nullopt},
        {"\xff\xfe\x00\x01", std::nullopt},
        {"on", std::nullopt},
    };
    for (const auto &c : cases) {
        writeFile(path(Preferences::kUiModeFile), QByteArray(c.content));
        EXPECT_EQ(prefs.loadPersistedUiModePreference(), c.expected) << "content: " << c.content;
    }
}

TEST_F(PreferencesTest, OnOffFileReadingRules)
{
    const WordCase cases[] = {
        {"on", true},         {"TRUE", true},         {" 1\n", true},        {"off", false},
        {"False", false},     {"0", false},           {"yes", std::nullopt}, {"", std::nullopt},
        {"01", std::nullopt}, {"\x00", std::nullopt},
    };
    for (const auto &c : cases) {
        writeFile(path(Preferences::kAutoUsbRefreshFile), QByteArray(c.content));
        EXPECT_EQ(prefs.loadPersistedAutoUsbRefreshPreference(), c.expected) << c.content;
        writeFile(path(Preferences::kUsageStatisticsFile), QByteArray(c.content));
        EXPECT_EQ(prefs.loadPersistedUsageStatisticsPreference(), c.expected) << c.content;
    }
}

TEST_F(PreferencesTest, BadFilesLeaveTheDefaults)
{
    // A folder of the file's name, a huge file starting with a valid word, a missing file.
    ASSERT_TRUE(QDir().mkpath(path(Preferences::kUiModeFile)));
    writeFile(path(Preferences::kAutoUsbRefreshFile), "off" + QByteArray(1 << 20, ' '));
    prefs.load();
    EXPECT_TRUE(prefs.smartMode());
    EXPECT_TRUE(prefs.autoUsbRefreshEnabled());
    EXPECT_TRUE(prefs.sendUsageStatistics());
    EXPECT_TRUE(logLines.isEmpty());
}

TEST_F(PreferencesTest, LoadAppliesRecognisedValuesAndNotifies)
{
    writeFile(path(Preferences::kUiModeFile), " nerd ");
    writeFile(path(Preferences::kAutoUsbRefreshFile), "0");
    writeFile(path(Preferences::kUsageStatisticsFile), "off");
    QSignalSpy modeSpy(&prefs, &Preferences::smartModeChanged);
    prefs.load();
    EXPECT_FALSE(prefs.smartMode());
    EXPECT_FALSE(prefs.autoUsbRefreshEnabled());
    EXPECT_FALSE(prefs.sendUsageStatistics());
    EXPECT_EQ(modeSpy.count(), 1);
}

TEST_F(PreferencesTest, SettersWriteTheExactWordsCreatingTheFolder)
{
    prefs.setSmartMode(false);
    prefs.setAutoUsbRefreshEnabled(false);
    prefs.setSendUsageStatistics(false);
    EXPECT_EQ(readFile(path(Preferences::kUiModeFile)), "nerd");
    EXPECT_EQ(readFile(path(Preferences::kAutoUsbRefreshFile)), "off");
    EXPECT_EQ(readFile(path(Preferences::kUsageStatisticsFile)), "off");
    prefs.setSmartMode(true);
    prefs.setAutoUsbRefreshEnabled(true);
    EXPECT_EQ(readFile(path(Preferences::kUiModeFile)), "smart");
    EXPECT_EQ(readFile(path(Preferences::kAutoUsbRefreshFile)), "on");
}

TEST_F(PreferencesTest, SettingTheSameValueNeitherNotifiesNorWrites)
{
    QSignalSpy spy(&prefs, &Preferences::smartModeChanged);
    prefs.setSmartMode(true);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(QFile::exists(path(Preferences::kUiModeFile)));
}

TEST_F(PreferencesTest, WriteOverAFolderIsIgnored)
{
    ASSERT_TRUE(QDir().mkpath(path(Preferences::kUiModeFile)));
    prefs.setSmartMode(false); // must not throw or crash
    EXPECT_FALSE(prefs.smartMode());
    EXPECT_TRUE(QFileInfo(path(Preferences::kUiModeFile)).isDir());
}

TEST(PreferencesWithoutFolder, LogsThePrefsLinesAndKeepsDefaults)
{
    QStringList lines;
    Preferences prefs([&lines](const QString &line) { lines << line; }, [] { return QString(); });
    EXPECT_FALSE(prefs.resolveFile(QStringLiteral("ui_mode.txt")).has_value());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[PREFS] ")));
    EXPECT_EQ(lines[1], QStringLiteral("[PREFS] no base directory for ui_mode.txt"));
    prefs.setSmartMode(false);
    EXPECT_FALSE(prefs.smartMode());
}

} // namespace
