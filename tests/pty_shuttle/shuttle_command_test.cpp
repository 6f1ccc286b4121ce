#include "shuttle_command.h"

#include "test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velto::pty;

namespace {

// How a Windows program's C runtime splits its command line into arguments (the rules of
// CommandLineToArgvW for every argument after the program name): the other side of
// quoteArgument, written from Microsoft's description of those rules.
std::vector<std::string> splitLikeWindows(std::string_view line)
{
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        if (at == line.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        while (at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t'))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == '\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument.push_back('"');
                } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                    argument.push_back('"');
                    ++at;
                } else {
                    quoted = !quoted;
                }
                ++at;
            } else {
                argument.append(backslashes, '\\');
                if (at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t')))
                    argument.push_back(line[at++]);
            }
        }
        arguments.push_back(argument);
    }
}

struct QuoteCase {
    const char *value;
    const char *quoted;
};

const QuoteCase kQuoteCases[] = {
    {"com.dji.golite", "com.dji.golite"},
    {"00008030-001A2D3E0C42802E", "00008030-001A2D3E0C42802E"},
    {R"(C:\tools\afcclient.exe)", R"(C:\tools\afcclient.exe)"},
    {R"(C:\Program Files\VeltoLink\afcclient.exe)",
     R"("C:\Program Files\VeltoLink\afcclient.exe")"},
    {"tab\there", "\"tab\there\""},
    {R"(say "hi")", R"("say \"hi\"")"},
    {R"(a"b)", R"("a\"b")"},
    // Backslashes right before a quote, or before the closing quote, would otherwise be
    // read as escapes and change the value.
    {R"(C:\dir with blank\)", R"("C:\dir with blank\\")"},
    {R"(x\"y)", R"("x\\\"y")"},
    // An empty value must still be an argument of its own.
    {"", R"("")"},
};

} // namespace

TEST(ShuttleCommand, QuoteArgumentQuotesOnlyWhatNeedsIt)
{
    for (const QuoteCase &c : kQuoteCases) {
        EXPECT_EQ(quoteArgument(std::string_view(c.value)), c.quoted) << c.value;
        const std::string narrow(c.value);
        const std::wstring wide(narrow.begin(), narrow.end());
        const std::string expected(c.quoted);
        EXPECT_EQ(quoteArgument(std::wstring_view(wide)),
                  std::wstring(expected.begin(), expected.end()))
            << c.value;
    }
}

TEST(ShuttleCommand, QuotedValuesComeBackWholeFromTheWindowsParser)
{
    for (const QuoteCase &c : kQuoteCases) {
        const std::string line = "prog " + quoteArgument(std::string_view(c.value)) + " next";
        EXPECT_EQ(splitLikeWindows(line), (std::vector<std::string>{"prog", c.value, "next"}))
            << line;
    }
}

TEST(ShuttleCommand, ClientCommandLineNamesUdidAndDocuments)
{
    const ShuttleArguments<char> arguments{R"(C:\Program Files\VeltoLink\afcclient.exe)",
                                           "00008030-001A2D3E0C42802E", "com.dji.golite",
                                           "commands.txt"};
    EXPECT_EQ(buildClientCommandLine(arguments),
              R"("C:\Program Files\VeltoLink\afcclient.exe" --udid 00008030-001A2D3E0C42802E )"
              R"(--documents com.dji.golite)");

    const ShuttleArguments<wchar_t> wide{L"afcclient", L"my phone", L"com.dji.golite", L"c"};
    EXPECT_EQ(buildClientCommandLine(wide),
              L"afcclient --udid \"my phone\" --documents com.dji.golite");
}

TEST(ShuttleCommand, ExactlyFourArgumentsAreAccepted)
{
    const char *argv[] = {"pty_shuttle", "afcclient", "udid", "com.dji.golite", "cmds", "extra"};
    for (const int argc : {1, 2, 3, 4, 6})
        EXPECT_FALSE(parseArguments(argc, argv).has_value()) << argc;
    const auto parsed = parseArguments(5, argv);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->clientPath, "afcclient");
    EXPECT_EQ(parsed->udid, "udid");
    EXPECT_EQ(parsed->appId, "com.dji.golite");
    EXPECT_EQ(parsed->commandsFile, "cmds");
}

TEST(ShuttleCommand, TypedTextKeepsTheCommandsAndEndsWithExit)
{
    struct Case {
        std::string commands;
        std::string typed;
    } cases[] = {
        {"ls", "ls\r\nexit\r\n"},
        {"ls\n", "ls\n\r\nexit\r\n"},
        {"ls\r\nget a b\r\n", "ls\r\nget a b\r\n\r\nexit\r\n"},
        {std::string("put \xff\x00 x", 8), std::string("put \xff\x00 x\r\nexit\r\n", 16)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildTypedText(c.commands), c.typed);
}

TEST(ShuttleCommand, CommandsFileIsReadWholeAsBytes)
{
    QTemporaryDir dir;
    const QByteArray bytes("ls\r\nget \"a b\"\n\x00\xfe tail", 22);
    const QString path = velto::test::writeFile(dir.filePath(QStringLiteral("c.txt")), bytes);
    const auto read = readCommandsFile(path.toStdString());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes.toStdString());
}

TEST(ShuttleCommand, EmptyMissingOrFolderCommandsFileIsNothing)
{
    QTemporaryDir dir;
    const QString empty = velto::test::writeFile(dir.filePath(QStringLiteral("e.txt")), {});
    for (const QString &path : {empty, dir.filePath(QStringLiteral("missing.txt")), dir.path()})
        EXPECT_FALSE(readCommandsFile(path.toStdString()).has_value()) << path.toStdString();
}
