#include "platform/startup_diagnostics.h"

#include "test_support.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::readFile;

namespace {
QStringList lines(const QString &path)
{
    return QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

TEST(StartupDiagnostics, FallsBackToSecondFolderWhenFirstCannotBeCreated)
{
    QTemporaryDir root;
    // A file where the first folder should be makes that folder impossible to create.
    velto::test::writeFile(root.filePath("blocked"), "x");
    const QString second = root.filePath("veltolink_logs");
    StartupDiagnostics writer({root.filePath("blocked/logs"), second});
    writer.log(QStringLiteral("hello"));

    const QString expectedPath = QDir::toNativeSeparators(second + "/startup.log");
    EXPECT_EQ(writer.logFilePath(), expectedPath);
    const QStringList written = lines(second + "/startup.log");
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[0].endsWith("] Logger initialized at " + expectedPath));
    EXPECT_TRUE(written[1].endsWith("] hello"));
    EXPECT_TRUE(QRegularExpression(R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?\] )")
                    .match(written[1])
                    .hasMatch());
}

TEST(StartupDiagnostics, WithoutAnyUsableFolderLoggingIsASilentNoOp)
{
    QTemporaryDir root;
    velto::test::writeFile(root.filePath("blocked"), "x");
    StartupDiagnostics writer({root.filePath("blocked/a"), root.filePath("blocked/b")});
    writer.log(QStringLiteral("lost"));
    writer.logError(QStringLiteral("label"), QStringLiteral("boom"));
    EXPECT_TRUE(writer.logFilePath().isEmpty());
}

TEST(StartupDiagnostics, LogErrorAddsTrimmedStackOnlyWhenPresentAndRunsAppend)
{
    QTemporaryDir root;
    const QString folder = root.filePath("logs");
    {
        StartupDiagnostics first({folder});
        first.logError(QStringLiteral("Hook"), QStringLiteral("bad thing"),
                       QStringLiteral("  \n "));
        first.logError(QStringLiteral("Hook"), QStringLiteral("worse"),
                       QStringLiteral("\n at f()\n at g() \n"));
    }
    StartupDiagnostics second({folder});
    second.log(QStringLiteral("second run"));

    const QStringList written = lines(folder + "/startup.log");
    ASSERT_EQ(written.size(), 7);
    EXPECT_TRUE(written[1].endsWith("] Hook: bad thing"));
    EXPECT_TRUE(written[2].endsWith("] Hook: worse"));
    EXPECT_EQ(written[3], "at f()");
    EXPECT_EQ(written[4], " at g()");
    EXPECT_TRUE(written[5].contains("Logger initialized at "));
    EXPECT_TRUE(written[6].endsWith("] second run"));
}

TEST(StartupDiagnostics, TimestampShowsMicrosecondsOnlyWhenNotZero)
{
    const qint64 millis =
        QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9, 123), Qt::LocalTime).toMSecsSinceEpoch();
    EXPECT_EQ(StartupDiagnostics::formatTimestamp(millis * 1000), "2025-03-07T14:05:09.123");
    EXPECT_EQ(StartupDiagnostics::formatTimestamp(millis * 1000 + 456),
              "2025-03-07T14:05:09.123456");
    EXPECT_EQ(StartupDiagnostics::formatTimestamp(millis * 1000 + 7), "2025-03-07T14:05:09.123007");
}
