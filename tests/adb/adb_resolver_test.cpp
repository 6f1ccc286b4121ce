// Finding the adb program: the candidate scan, the system search and the memory of it.
#include "transports/adb/adb_executable_resolver.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using velto::test::runTask;

namespace {

QProcessEnvironment environmentWith(const QList<QPair<QString, QString>> &variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    return environment;
}

QString makeExecutable(const QString &path)
{
    test::writeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

struct Resolution {
    QString first;
    QString second;
    QStringList log;
};

Resolution resolveTwice(const QString &configuredName, const AdbSearchPlaces &places)
{
    AdbExecutableResolver resolver;
    Resolution resolution;
    const auto sink = [&resolution](const QString &line) {
        resolution.log << line;
    };
    resolution.first = runTask(resolver.resolve(configuredName, places, sink));
    resolution.second = runTask(resolver.resolve(configuredName, places, sink));
    return resolution;
}

} // namespace

// The memory must survive being handed out: a coroutine returning a member would move
// from it and every other call would resolve afresh (or fail).
TEST(AdbResolver, FourCallsInARowGiveOneAnswerAndLogEachLineOnce)
{
    QTemporaryDir sdk;
    const QString adb = makeExecutable(sdk.filePath(QStringLiteral("platform-tools/adb")));
    struct Case {
        const char *name;
        QProcessEnvironment environment;
        QStringList answers;
        QStringList log;
    };
    const Case cases[] = {
        {"candidate file",
         environmentWith({{QStringLiteral("ANDROID_HOME"), sdk.path()}}),
         {adb, adb, adb, adb},
         {QStringLiteral("[ADB] resolved candidate: ") + adb,
          QStringLiteral("[ADB] using direct Windows adb path (no managed copy): ") + adb}},
        {"nothing found",
         environmentWith({{QStringLiteral("PATH"), QStringLiteral("/nonexistent")}}),
         {QString(), QStringLiteral("adb"), QStringLiteral("adb"), QStringLiteral("adb")},
         {QStringLiteral("[ADB] search PATH for adb"),
          QStringLiteral("[ADB] fallback executable: adb")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AdbSearchPlaces places;
        places.environment = c.environment;
        AdbExecutableResolver resolver;
        QStringList log;
        const auto sink = [&log](const QString &line) {
            log << line;
        };
        QStringList answers;
        for (int call = 0; call < 4; ++call)
            answers << runTask(resolver.resolve(QStringLiteral("adb"), places, sink));
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(log, c.log);
    }
}

// The working folder is never a candidate (anyone who can write there would choose the
// program), and the Windows-only places are searched on Windows only.
TEST(AdbCandidates, ScanOrderAndEmptyVariables)
{
    struct Case {
        const char *name;
        bool windowsHost;
        QStringList expected;
    };
    const Case cases[] = {
        {"windows",
         true,
         {QStringLiteral("/opt/velto/platform-tools/adb"),
          QStringLiteral("/opt/velto/asset/native_tools/windows/adb"),
          QStringLiteral("/sdk/platform-tools/adb"),
          QStringLiteral("/lad/Android/Sdk/platform-tools/adb"),
          QStringLiteral("/opt/homebrew/bin/adb"), QStringLiteral("/usr/local/bin/adb")}},
        {"elsewhere",
         false,
         {QStringLiteral("/opt/velto/platform-tools/adb"),
          QStringLiteral("/sdk/platform-tools/adb"), QStringLiteral("/opt/homebrew/bin/adb"),
          QStringLiteral("/usr/local/bin/adb")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AdbSearchPlaces places;
        places.executableFolder = QStringLiteral("/opt/velto");
        places.assetFolder = QStringLiteral("/opt/velto/asset");
        places.windowsHost = c.windowsHost;
        places.environment =
            environmentWith({{QStringLiteral("ANDROID_SDK_ROOT"), QString()},
                             {QStringLiteral("ANDROID_HOME"), QStringLiteral("/sdk")},
                             {QStringLiteral("LOCALAPPDATA"), QStringLiteral("/lad")}});
        EXPECT_EQ(adbCandidatePaths(places), c.expected);

        // Nothing known at all: only the two fixed system places remain.
        AdbSearchPlaces nothing;
        nothing.windowsHost = c.windowsHost;
        EXPECT_EQ(adbCandidatePaths(nothing), (QStringList{QStringLiteral("/opt/homebrew/bin/adb"),
                                                           QStringLiteral("/usr/local/bin/adb")}));
    }
}

TEST(AdbResolver, AndroidStudiosSdkInTheHomeFolderIsFound)
{
    QTemporaryDir home;
    const QString adb =
        makeExecutable(home.filePath(QStringLiteral("Android/Sdk/platform-tools/adb")));
    AdbSearchPlaces places;
    places.environment =
        environmentWith({{QStringLiteral("HOME"), home.path()},
                         {QStringLiteral("PATH"), QStringLiteral("/nonexistent")}});
    EXPECT_TRUE(adbCandidatePaths(places).contains(
        home.path() + QStringLiteral("/Library/Android/sdk/platform-tools/adb")));
    const Resolution resolution = resolveTwice(QStringLiteral("adb"), places);
    EXPECT_EQ(resolution.first, adb);
}

TEST(AdbResolver, CandidateFileWinsAndIsKept)
{
    QTemporaryDir sdk;
    const QString adb = makeExecutable(sdk.filePath(QStringLiteral("platform-tools/adb")));
    AdbSearchPlaces places;
    places.environment = environmentWith({{QStringLiteral("ANDROID_HOME"), sdk.path()}});
    const Resolution resolution = resolveTwice(QStringLiteral("adb"), places);
    EXPECT_EQ(resolution.first, adb);
    EXPECT_EQ(resolution.second, adb);
    EXPECT_TRUE(resolution.log.contains(QStringLiteral("[ADB] resolved candidate: ") + adb));
}

TEST(AdbResolver, SystemSearchPathWhenNoCandidateExists)
{
    QTemporaryDir bin;
    const QString adb = makeExecutable(bin.filePath(QStringLiteral("adb")));
    AdbSearchPlaces places;
    places.environment = environmentWith({{QStringLiteral("PATH"), bin.path()}});
    const Resolution resolution = resolveTwice(QStringLiteral("adb"), places);
    EXPECT_EQ(resolution.first, adb);
    EXPECT_EQ(resolution.second, adb);
    EXPECT_TRUE(resolution.log.contains(QStringLiteral("[ADB] locator resolved: ") + adb));
}

TEST(AdbResolver, NothingFoundGivesNothingThenTheBareName)
{
    AdbSearchPlaces places;
    places.environment =
        environmentWith({{QStringLiteral("PATH"), QStringLiteral("/nonexistent")}});
    const Resolution resolution = resolveTwice(QStringLiteral("adb"), places);
    EXPECT_TRUE(resolution.first.isEmpty());
    EXPECT_EQ(resolution.second, QStringLiteral("adb"));
    EXPECT_TRUE(resolution.log.contains(QStringLiteral("[ADB] fallback executable: adb")));
}

TEST(AdbResolver, ConfiguredPathIsUsedAsGiven)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("not-yet/adb"));
    const Resolution resolution = resolveTwice(missing, AdbSearchPlaces{});
    EXPECT_EQ(resolution.first, missing);
    EXPECT_EQ(resolution.second, missing);

    const QString present = makeExecutable(dir.filePath(QStringLiteral("tools/adb")));
    AdbExecutableResolver resolver;
    const auto ignore = [](const QString &) {
    };
    runTask(resolver.resolve(present, AdbSearchPlaces{}, ignore));
    EXPECT_TRUE(resolver.prepared().isEmpty());
    // Seen to exist on the next call: from then on it is the prepared program.
    EXPECT_EQ(runTask(resolver.resolve(present, AdbSearchPlaces{}, ignore)), present);
    EXPECT_EQ(resolver.prepared(), present);
}
