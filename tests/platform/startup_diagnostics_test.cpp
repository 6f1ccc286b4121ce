#include "platform/startup_diagnostics.h"

#include "test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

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

// The log holds serials and device names, and its fallback folder is in the shared temporary
// folder: a link planted there (to the folder or to the file) must not make us append to
// another file, and what is written is readable by this user only.
TEST(StartupDiagnostics, TheLogIsPrivateAndNeverFollowsAPlantedLink)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    struct Case {
        const char *name;
        // Prepares the first candidate folder inside `root`; the victim is root/victim.
        std::function<void(const QString &root, const QString &folder)> plant;
        bool firstUsed;
    };
    const Case cases[] = {
        {"new folder", [](const QString &, const QString &) {}, true},
        {"open folder of ours",
         [](const QString &, const QString &folder) {
             QDir().mkpath(folder);
             QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
         },
         true},
        {"folder is a link",
         [](const QString &root, const QString &folder) {
             QDir().mkpath(root + "/elsewhere");
             QFile::link(root + "/elsewhere", folder);
             QFile::link(root + "/victim", root + "/elsewhere/startup.log");
         },
         false},
        {"log file is a link",
         [](const QString &root, const QString &folder) {
             QDir().mkpath(folder);
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
             QFile::link(root + "/victim", folder + "/startup.log");
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString victim = velto::test::writeFile(root.filePath("victim"), "export A=1\n");
        const QString first = root.filePath("veltolink_logs");
        const QString second = root.filePath("second");
        c.plant(root.path(), first);
        StartupDiagnostics writer({first, second});
        writer.log(QStringLiteral("serial R58M12345"));

        EXPECT_EQ(velto::test::readFile(victim), "export A=1\n");
        const QString used = c.firstUsed ? first : second;
        EXPECT_EQ(writer.logFilePath(), QDir::toNativeSeparators(used + "/startup.log"));
        EXPECT_TRUE(lines(used + "/startup.log").last().endsWith("] serial R58M12345"));
        EXPECT_EQ(QFileInfo(used).permissions() & others, QFileDevice::Permissions());
        EXPECT_EQ(QFileInfo(used + "/startup.log").permissions() & others,
                  QFileDevice::Permissions());
    }
}

// Backups (mission coordinates), logs (serials, names) and previews live in the application
// data folder: other users of the machine get no way in, also for a folder an earlier
// version made with the usual open modes.
TEST(StartupDiagnostics, TheApplicationDataFolderIsClosedToOtherUsers)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing open folder" : "new folder");
        QTemporaryDir home;
        const QString data = home.filePath("data/VeltoLink");
        if (existing) {
            QDir().mkpath(data + "/backups");
            QFile::setPermissions(data, QFileDevice::Permissions(0x7755));
        }
        const velto::test::CliRun run =
            velto::test::runBuiltCli({QStringLiteral("--version")}, home.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        ASSERT_TRUE(QFileInfo(data + "/logs/startup.log").isFile());
        EXPECT_EQ(QFileInfo(data).permissions() & others, QFileDevice::Permissions());
        EXPECT_EQ(QFileInfo(data + "/logs/startup.log").permissions() & others,
                  QFileDevice::Permissions());
    }
}
