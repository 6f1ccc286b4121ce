#include "test_support.h"
#include "transports/ios/afc_output.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::afc;

namespace {

struct QuoteCase {
    const char *what;
    QString path;
    // What afcclient receives: the path with every backslash doubled.
    QString argument;
};
void PrintTo(const QuoteCase &c, std::ostream *os)
{
    *os << c.what;
}

class QuoteSplitRoundTrip : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteSplitRoundTrip, PathReachesAfcclientAsOneArgument)
{
    const QuoteCase &c = GetParam();
    const QString local = QStringLiteral("C:\\Temp\\veltolink_ios_x\\read.bin");
    const QStringList words = splitCommandArgs(QStringLiteral("get -rf ") + quote(c.path) +
                                               QLatin1Char(' ') + quote(local));
    const QStringList expected = {QStringLiteral("get"), QStringLiteral("-rf"), c.argument,
                                  QStringLiteral("C:\\\\Temp\\\\veltolink_ios_x\\\\read.bin")};
    EXPECT_EQ(words, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, QuoteSplitRoundTrip,
    ::testing::Values(
        QuoteCase{"plain", QStringLiteral("Documents/wayline_mission"),
                  QStringLiteral("Documents/wayline_mission")},
        QuoteCase{"blanks", QStringLiteral("Documents/My  Mission/a b.kmz"),
                  QStringLiteral("Documents/My  Mission/a b.kmz")},
        QuoteCase{"tab", QStringLiteral("Documents/a\tb"), QStringLiteral("Documents/a\tb")},
        QuoteCase{"backslashes doubled", QStringLiteral("Documents\\odd\\name.kmz"),
                  QStringLiteral("Documents\\\\odd\\\\name.kmz")},
        QuoteCase{"trailing backslash", QStringLiteral("Documents\\"),
                  QStringLiteral("Documents\\\\")},
        QuoteCase{"double quote stays in the name", QStringLiteral("Documents/say \"hi\" x"),
                  QStringLiteral("Documents/say \"hi\" x")},
        QuoteCase{"quote after backslash", QStringLiteral("a\\\" b"), QStringLiteral("a\\\\\" b")},
        QuoteCase{"emoji and CJK", QStringLiteral("Documents/任务 ✈️ 🚁"),
                  QStringLiteral("Documents/任务 ✈️ 🚁")}),
    [](const auto &info) { return velto::test::testNameOf(info.param.what); });

TEST(AfcQuote, DoublesBackslashesAndEscapesQuotes)
{
    EXPECT_EQ(quote(QStringLiteral("a\\b\"c")), QStringLiteral("\"a\\\\b\\\"c\""));
    EXPECT_EQ(quote(QString()), QStringLiteral("\"\""));
}

TEST(AfcSplitCommandArgs, SeparatesOnBlanksAndTabsOutsideQuotes)
{
    const struct {
        QString command;
        QStringList words;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("   \t "), {}},
        {QStringLiteral("ls"), {QStringLiteral("ls")}},
        {QStringLiteral("  ls  -l\t\"x y\"  "),
         {QStringLiteral("ls"), QStringLiteral("-l"), QStringLiteral("x y")}},
        // Quotes group inside a word and vanish.
        {QStringLiteral("a\"b c\"d"), {QStringLiteral("ab cd")}},
        // An empty quoted word is no word.
        {QStringLiteral("rm \"\""), {QStringLiteral("rm")}},
        // An unterminated quote runs to the end.
        {QStringLiteral("rm \"a b"), {QStringLiteral("rm"), QStringLiteral("a b")}},
        // A lone backslash before another character is kept as it is.
        {QStringLiteral("C:\\dir x"), {QStringLiteral("C:\\dir"), QStringLiteral("x")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitCommandArgs(c.command), c.words) << c.command.toStdString();
}

TEST(AfcNormalizeOutput, RemovesColoursPromptsTrailingBlanksAndBlankLines)
{
    const struct {
        const char *what;
        QString raw;
        QString clean;
    } cases[] = {
        {"colour codes", QStringLiteral("\x1b[31mError:\x1b[0m Failed (8)\x1b[K"),
         QStringLiteral("Error: Failed (8)")},
        {"prompt before output", QStringLiteral("\x1b[1;34mafc:/Documents\x1b[0m>   Error: x (8)"),
         QStringLiteral("Error: x (8)")},
        {"prompt alone", QStringLiteral("a\nafc:/> \nb"), QStringLiteral("a\nb")},
        {"last '>' counts", QStringLiteral("afc:/a> b> c"), QStringLiteral("c")},
        {"'>' without prompt kept", QStringLiteral("x > y"), QStringLiteral("x > y")},
        {"CRLF and trailing blanks", QStringLiteral("one \r\n\r\n  two\t\r\n"),
         QStringLiteral("one\n  two")},
        {"only blanks", QStringLiteral("\n \n\t\n"), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeAfcOutput(c.raw), c.clean) << c.what;
}

TEST(AfcOutputTests, NotFoundErrorAndExistsAnswers)
{
    EXPECT_TRUE(containsNotFound(QStringLiteral("Error: Object NOT FOUND")));
    EXPECT_TRUE(containsNotFound(QStringLiteral("Error: Failed to stat 'x': (8)")));
    EXPECT_FALSE(containsNotFound(QStringLiteral("Error: Permission denied (10)")));
    EXPECT_TRUE(containsAfcError(QStringLiteral("ERROR: No device found")));
    EXPECT_FALSE(containsAfcError(QStringLiteral("errors: 0")));
    EXPECT_TRUE(mkdirOutputSaysExists(QStringLiteral("Error: Object Exists (16)")));
    EXPECT_TRUE(mkdirOutputSaysExists(QStringLiteral("Error: Failed to create directory: (17)")));
    EXPECT_FALSE(mkdirOutputSaysExists(QStringLiteral("Error: Permission denied (10)")));
}

TEST(AfcParseLsLine, ReadsTheLongLayoutAndFallsBackToTheLastWord)
{
    const struct {
        QString line;
        std::optional<AfcEntry> entry;
    } cases[] = {
        {QStringLiteral("drwxr-xr-x   3 mobile mobile      96 05 Mar 2025 14:03:22 My Mission  2"),
         AfcEntry{QStringLiteral("My Mission  2"), true}},
        {QStringLiteral("-rw-r--r-- 1 mobile mobile 123456 28 Feb 2024 09:00:01 a b.kmz"),
         AfcEntry{QStringLiteral("a b.kmz"), false}},
        {QStringLiteral("drwxr-xr-x 1 mobile mobile 64 5 Mar 2025 14:03 odd layout"),
         AfcEntry{QStringLiteral("layout"), true}},
        {QStringLiteral("-rw 12 file.kmz"), AfcEntry{QStringLiteral("file.kmz"), false}},
        {QStringLiteral("drwxr-xr-x 1 mobile mobile 64 05 Mar 2025 14:03:22 ."), std::nullopt},
        {QStringLiteral("drwxr-xr-x 1 mobile mobile 64 05 Mar 2025 14:03:22 .."), std::nullopt},
        {QStringLiteral("lrwxr-xr-x 1 mobile mobile 64 05 Mar 2025 14:03:22 link"), std::nullopt},
        {QStringLiteral("total 4"), std::nullopt},
        {QStringLiteral("Error: Failed (10)"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<AfcEntry> entry = parseLsLine(c.line);
        ASSERT_EQ(entry.has_value(), c.entry.has_value()) << c.line.toStdString();
        if (entry) {
            EXPECT_EQ(entry->name, c.entry->name) << c.line.toStdString();
            EXPECT_EQ(entry->isDirectory, c.entry->isDirectory) << c.line.toStdString();
        }
    }
}

TEST(AfcParseInfo, FindsTheJsonObjectBetweenOtherText)
{
    const QString output = QStringLiteral(
        "File information for 'Documents/x':\n{\n  \"st_size\": 10,\n  \"st_ifmt\": \"S_IFDIR\",\n"
        "  \"st_mtime\": 1700000000999999999\n}\n(done) }");
    // The trailing "}" after "(done)" widens the slice past the object: not JSON then.
    EXPECT_FALSE(parseInfoOutput(output).has_value());

    const std::optional<AfcStat> stat = parseInfoOutput(output.left(output.size() - 2));
    ASSERT_TRUE(stat.has_value());
    EXPECT_TRUE(stat->isDirectory);
    // All nanosecond digits survive (a double would round to ...1000000000).
    EXPECT_EQ(stat->mtimeNanos, 1700000000999999999LL);
}

TEST(AfcParseInfo, KindsTimesAndNonObjects)
{
    const auto file = parseInfoOutput(QStringLiteral("{\"st_ifmt\":\"S_IFREG\",\"st_mtime\":5.9}"));
    ASSERT_TRUE(file.has_value());
    EXPECT_FALSE(file->isDirectory);
    EXPECT_EQ(file->mtimeNanos, 5);

    const auto link =
        parseInfoOutput(QStringLiteral("{\"st_ifmt\":\"S_IFLNK\",\"st_mtime\":\"7\"}"));
    ASSERT_TRUE(link.has_value());
    EXPECT_FALSE(link->isDirectory);
    EXPECT_FALSE(link->mtimeNanos.has_value());

    for (const QString &text : {QStringLiteral("no json here"), QStringLiteral("} {"),
                                QStringLiteral("{not json}"), QStringLiteral("[1, 2]")}) {
        EXPECT_FALSE(parseInfoOutput(text).has_value()) << text.toStdString();
    }
}

TEST(AfcMissionScan, KeepsUuidFoldersInOrderWithUncheckedJpgPreviews)
{
    const QString a = QStringLiteral("0B9D1E32-5C1E-4B8C-9A45-0123456789AB");
    const QString b = QStringLiteral("ffffffff-0000-4000-8000-abcdefabcdef");
    const QStringList names = namesFromPlainListing(
        QStringLiteral(".\n..\n%1\nmap_preview\n  %2  \n\nnot-a-uuid\n").arg(b, a));
    EXPECT_EQ(names,
              (QStringList{b, QStringLiteral("map_preview"), a, QStringLiteral("not-a-uuid")}));

    const QList<QVariantMap> records = missionRecordsFromNames(names);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].value(QStringLiteral("uuid")), b);
    const QVariantMap expected = {
        {QStringLiteral("uuid"), a},
        {QStringLiteral("missionPath"),
         QStringLiteral("Documents/wayline_mission/%1/%1.kmz").arg(a)},
        {QStringLiteral("previewPath"),
         QStringLiteral("Documents/wayline_mission/map_preview/%1/%1.jpg").arg(a)},
        {QStringLiteral("previewAvailable"), true},
        {QStringLiteral("unixSeconds"), QVariant::fromValue(nullptr)},
    };
    EXPECT_EQ(records[1], expected);
    EXPECT_TRUE(records[1].value(QStringLiteral("unixSeconds")).isNull());
}

TEST(AfcDeviceIds, PrefixIsAddedAndRemoved)
{
    EXPECT_EQ(deviceIdForUdid(QStringLiteral("00008030-001")),
              QStringLiteral("ios-afc:00008030-001"));
    EXPECT_EQ(extractUdid(QStringLiteral("ios-afc:00008030-001")), QStringLiteral("00008030-001"));
    EXPECT_EQ(extractUdid(QStringLiteral("00008030-001")), QStringLiteral("00008030-001"));
}

} // namespace
