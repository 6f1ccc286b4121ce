// What veltolink-cli prints reaches a terminal: names and messages from devices and tools
// must arrive as text, never as escape sequences that retitle the window, move the cursor
// or recolour the screen.
#include "cli/terminal_safe_device.h"
#include "test_support.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

bool hasControlCharacters(const QByteArray &utf8)
{
    for (const QChar c : QString::fromUtf8(utf8)) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n') || (u >= 0x7F && u <= 0x9F))
            return true;
    }
    return false;
}

TEST(CliTerminalText, ControlCharactersArePrintedAsQuestionMarks)
{
    struct Case {
        const char *name;
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {"plain text, tabs and lines", "adb\tSER1\tPilot's RC\n", "adb\tSER1\tPilot's RC\n"},
        {"title change", "\x1b]0;owned\x07name", "?]0;owned?name"},
        {"cursor and colour", "\x1b[2J\x1b[31mred\r", "?[2J?[31mred?"},
        {"DEL and NUL",
         QByteArray("a\x7f"
                    "b\0c",
                    5),
         "a?b?c"},
        {"C1 control",
         "a\xc2\x9b"
         "31mb",
         "a?31mb"},
        {"other text kept", "\xc2\xa0\xe6\x97\xa5\xf0\x9f\x9a\x81",
         "\xc2\xa0\xe6\x97\xa5\xf0\x9f\x9a\x81"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cli::withoutControlCharacters(c.in), c.out);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        cli::TerminalSafeDevice device(&target);
        device.open(QIODevice::WriteOnly);
        EXPECT_EQ(device.write(c.in), c.in.size());
        EXPECT_EQ(target.data(), c.out);
    }
}

// A device that names itself with escape sequences: the built program prints the name
// harmlessly on standard output, and the tool's message likewise on standard error.
TEST(CliTerminalText, TheBuiltProgramPrintsNoControlCharactersFromDevices)
{
    FakeBin bin;
    const QByteArray hostile = "\\033]0;owned\\007Pilot\\033[2J\\302\\233";
    bin.installShell(QStringLiteral("adb"),
                     QStringLiteral("case \"$*\" in\n"
                                    "  devices*) printf 'List of devices attached\\nSER1  device "
                                    "product:p model:m device:d\\n\\n' ;;\n"
                                    "  *) printf '%1\\n' ;;\n"
                                    "esac\n")
                         .arg(QString::fromLatin1(hostile)));
    bin.installShell(QStringLiteral("idevice_id"),
                     QStringLiteral("printf 'Err\\033[31m\\n' >&2; exit 1"));
    QTemporaryDir home;
    const CliRun run = runBuiltCli({QStringLiteral("devices")}, home.path());
    EXPECT_TRUE(run.out.contains("SER1\t")) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Pilot")) << run.out.toStdString();
    EXPECT_FALSE(hasControlCharacters(run.out)) << run.out.toStdString();
    EXPECT_FALSE(hasControlCharacters(run.err)) << run.err.toStdString();
}

} // namespace
