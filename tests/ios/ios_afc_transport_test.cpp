#include "ios_test_support.h"

#include "core/command_result.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace velto;
using namespace velto::test;
using namespace std::chrono_literals;

namespace {

class IosAfcTransportTest : public IosFakeDeviceTest {};

// The listing must survive every way afcclient decorates its output.
class IosAfcOutputModes : public IosFakeDeviceTest,
                          public ::testing::WithParamInterface<const char *> {};

TEST_P(IosAfcOutputModes, ListsFoldersWithBlanksAndSkipsFiles)
{
    setMode(GetParam());
    putInContainer(kMissions + QStringLiteral("/") + kUuidA + QStringLiteral("/") + kUuidA +
                       QStringLiteral(".kmz"),
                   "kmz");
    QDir().mkpath(containerPath(kMissions + QStringLiteral("/My Mission  2")));
    putInContainer(kMissions + QStringLiteral("/loose file.kmz"), "x");

    const QStringList folders = runTask(transport().listDirectories(device(), kMissions));
    EXPECT_EQ(folders, (QStringList{kUuidA, QStringLiteral("My Mission  2")}));
}

TEST_P(IosAfcOutputModes, MissingPathsAreAbsenceNotFailure)
{
    setMode(GetParam());
    const QString missing = QStringLiteral("Documents/nowhere/x.kmz");
    EXPECT_TRUE(runTask(transport().listDirectories(device(), QStringLiteral("Documents/nowhere")))
                    .isEmpty());
    EXPECT_FALSE(runTask(transport().fileExists(device(), missing)));
    EXPECT_FALSE(runTask(transport().directoryExists(device(), missing)));
    EXPECT_FALSE(runTask(transport().getLastModified(device(), missing)).has_value());
    EXPECT_FALSE(runTask(transport().readFileBytes(device(), missing)).has_value());
    EXPECT_NO_THROW(runTask(transport().deleteFile(device(), missing)));
    EXPECT_TRUE(runTask(transport().scanDjiFlyMissions(device())).isEmpty());
}

TEST_P(IosAfcOutputModes, ErrorAnswersRaiseWithTheCommandWord)
{
    setMode(GetParam());
    setFailingCommand("ls");
    try {
        runTask(transport().listDirectories(device(), QStringLiteral("Documents")));
        FAIL() << "no error raised";
    } catch (const CommandFailure &failure) {
        EXPECT_EQ(failure.arguments(), QStringList{QStringLiteral("ls")});
        EXPECT_EQ(failure.errorCode(), 1);
        EXPECT_EQ(failure.executable(), QStringLiteral("afcclient"));
        EXPECT_TRUE(
            failure.message().startsWith(QStringLiteral("Error: Failed to ls: Permission denied")))
            << failure.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Decorations, IosAfcOutputModes,
                         ::testing::Values("", "prompt", "ansi", "stderr", "prompt,ansi,stderr"),
                         [](const auto &info) {
                             return *info.param ? testNameOf(info.param) : std::string("plain");
                         });

TEST_F(IosAfcTransportTest, EveryOperationRaisesOnAnErrorAnswer)
{
    putInContainer(QStringLiteral("Documents/a.kmz"), "a");
    const QString local = writeFile(scratch.path() + QStringLiteral("/local.kmz"), "local");
    const struct {
        const char *word;
        std::function<void()> operation;
    } cases[] = {
        {"info",
         [&] {
             runTask(transport().fileExists(device(), QStringLiteral("Documents/a.kmz")));
         }},
        {"info",
         [&] {
             runTask(transport().getLastModified(device(), QStringLiteral("Documents")));
         }},
        {"mkdir",
         [&] {
             runTask(transport().createDirectory(device(), QStringLiteral("Documents/n")));
         }},
        {"get",
         [&] {
             runTask(transport().pullFile(device(), local, QStringLiteral("Documents/a.kmz")));
         }},
        {"get",
         [&] {
             runTask(transport().readFileBytes(device(), QStringLiteral("Documents/a.kmz")));
         }},
        {"put",
         [&] {
             runTask(transport().pushFile(device(), local, QStringLiteral("Documents/a.kmz")));
         }},
        {"rm",
         [&] {
             runTask(transport().deleteFile(device(), QStringLiteral("Documents/a.kmz")));
         }},
        {"ls",
         [&] {
             runTask(transport().scanDjiFlyMissions(device()));
         }},
    };
    for (const auto &c : cases) {
        setFailingCommand(c.word);
        try {
            c.operation();
            ADD_FAILURE() << c.word << ": no error raised";
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.arguments(), QStringList{QLatin1String(c.word)});
            EXPECT_EQ(failure.errorCode(), 1) << c.word;
            EXPECT_TRUE(failure.message().contains(QStringLiteral("Permission denied"))) << c.word;
        }
    }
    EXPECT_EQ(readFile(containerPath(QStringLiteral("Documents/a.kmz"))), QByteArray("a"));
}

TEST_F(IosAfcTransportTest, EachCommandIsOneAfcclientRunInTheDjiFlyContainer)
{
    runTask(transport().directoryExists(device(), QStringLiteral("Documents/My Mission")));
    runTask(transport().listDirectories(device(), QStringLiteral("Documents")));
    const QList<QStringList> runs = afcRuns();
    const QStringList prefix = {QStringLiteral("--udid"), QLatin1String(kUdid),
                                QStringLiteral("--documents"), QStringLiteral("com.dji.golite"),
                                QStringLiteral("--")};
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], prefix + QStringList({QStringLiteral("info"),
                                             QStringLiteral("Documents/My Mission")}));
    EXPECT_EQ(runs[1], prefix + QStringList({QStringLiteral("ls"), QStringLiteral("-l"),
                                             QStringLiteral("Documents")}));
}

TEST_F(IosAfcTransportTest, BackslashesReachAfcclientDoubled)
{
    putInContainer(QStringLiteral("Documents/odd\\\\name.kmz"), "x");
    // The device sees the doubled form, which is what is stored here.
    EXPECT_TRUE(
        runTask(transport().fileExists(device(), QStringLiteral("Documents/odd\\name.kmz"))));
    EXPECT_EQ(afcRuns().last().last(), QStringLiteral("Documents/odd\\\\name.kmz"));
}

TEST_F(IosAfcTransportTest, KindsAndTimesComeFromInfo)
{
    const QString file = putInContainer(QStringLiteral("Documents/w/a.kmz"), "a");
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1709650800123);
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(stamp, QFileDevice::FileModificationTime));
    handle.close();

    EXPECT_TRUE(runTask(transport().fileExists(device(), QStringLiteral("Documents/w/a.kmz"))));
    EXPECT_FALSE(
        runTask(transport().directoryExists(device(), QStringLiteral("Documents/w/a.kmz"))));
    EXPECT_TRUE(runTask(transport().directoryExists(device(), QStringLiteral("Documents/w"))));
    EXPECT_FALSE(runTask(transport().fileExists(device(), QStringLiteral("Documents/w"))));

    const std::optional<QDateTime> modified =
        runTask(transport().getLastModified(device(), QStringLiteral("Documents/w/a.kmz")));
    ASSERT_TRUE(modified.has_value());
    EXPECT_EQ(modified->toMSecsSinceEpoch(), stamp.toMSecsSinceEpoch());
    EXPECT_EQ(modified->timeSpec(), Qt::LocalTime);
}

TEST_F(IosAfcTransportTest, CreateDirectoryMakesEachPrefixAndAcceptsExisting)
{
    const QString path = QStringLiteral("Documents/wayline_mission/new one/deep");
    runTask(transport().createDirectory(device(), path));
    EXPECT_TRUE(QFileInfo(containerPath(path)).isDir());
    QStringList made;
    for (const QStringList &run : afcRuns())
        made << run.last();
    EXPECT_EQ(made,
              (QStringList{QStringLiteral("Documents"), QStringLiteral("Documents/wayline_mission"),
                           QStringLiteral("Documents/wayline_mission/new one"), path}));

    for (const char *mode : {"", "errno17", "prompt,ansi"}) {
        setMode(mode);
        EXPECT_NO_THROW(runTask(transport().createDirectory(device(), QStringLiteral("/") + path +
                                                                          QStringLiteral("/"))))
            << mode;
    }
}

TEST_F(IosAfcTransportTest, CreateDirectoryOfNothingRunsNothing)
{
    for (const QString &path : {QString(), QStringLiteral("/"), QStringLiteral("//")})
        runTask(transport().createDirectory(device(), path));
    EXPECT_TRUE(afcRuns().isEmpty());
}

TEST_F(IosAfcTransportTest, PushAndPullKeepBlanksInBothPaths)
{
    const QString remote = QStringLiteral("Documents/wayline_mission/%1/%1 copy.kmz").arg(kUuidA);
    QDir().mkpath(containerPath(QStringLiteral("Documents/wayline_mission/") + kUuidA));
    const QString local =
        writeFile(scratch.path() + QStringLiteral("/my missions/new.kmz"), "new bytes");

    runTask(transport().pushFile(device(), local, remote));
    EXPECT_EQ(readFile(containerPath(remote)), QByteArray("new bytes"));
    // Written beside the target, then renamed over it.
    const QList<QStringList> runs = afcRuns();
    ASSERT_GE(runs.size(), 3);
    const QStringList put = runs[runs.size() - 3].mid(5);
    ASSERT_EQ(put.size(), 4);
    EXPECT_EQ(put.mid(0, 3), (QStringList{QStringLiteral("put"), QStringLiteral("-rf"), local}));
    EXPECT_EQ(runs.last().mid(5), (QStringList{QStringLiteral("mv"), put[3], remote}));

    const QString back = scratch.path() + QStringLiteral("/pulled here/back.kmz");
    QDir().mkpath(QFileInfo(back).path());
    runTask(transport().pullFile(device(), back, remote));
    EXPECT_EQ(readFile(back), QByteArray("new bytes"));
    EXPECT_EQ(afcRuns().last().mid(5),
              (QStringList{QStringLiteral("get"), QStringLiteral("-f"), remote, back}));
}

// A device file far larger than any mission is never copied (into the backups, or the
// temporary folder of a read): the size is asked first.
TEST_F(IosAfcTransportTest, OversizedFilesAreNeverCopied)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    const QString remote = QStringLiteral("Documents/wayline_mission/%1/%1.kmz").arg(kUuidA);
    const QString huge = putInContainer(remote, "PK");
    // Sparse: no disk space is used for it.
    ASSERT_TRUE(QFile::resize(huge, kMaxMissionFileBytes + 1));
    const QString back = scratch.path() + QStringLiteral("/pulled.kmz");
    struct Case {
        const char *name;
        std::function<void()> operation;
    };
    const Case cases[] = {
        {"pull",
         [&] {
             EXPECT_THROW(runTask(transport().pullFile(device(), back, remote)), RemoteFileError);
         }},
        {"read",
         [&] {
             EXPECT_FALSE(runTask(transport().readFileBytes(device(), remote)).has_value());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.operation();
        for (const QStringList &run : afcRuns())
            EXPECT_NE(run.value(5), QStringLiteral("get"))
                << run.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(back));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

// A folder on the device named like a mission file is not a mission: it is never copied,
// with all it holds, into the backups or the temporary folder.
TEST_F(IosAfcTransportTest, AFolderNamedLikeAMissionFileIsNeverCopied)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    const QString remote = QStringLiteral("Documents/wayline_mission/%1/%1.kmz").arg(kUuidA);
    putInContainer(remote + QStringLiteral("/photos/big.jpg"), "picture");
    const QString back = scratch.path() + QStringLiteral("/backups/") + kUuidA + ".kmz";
    QDir().mkpath(QFileInfo(back).path());
    struct Case {
        const char *name;
        std::function<void()> operation;
    };
    const Case cases[] = {
        {"pull",
         [&] {
             runTask(transport().pullFile(device(), back, remote));
         }},
        {"read",
         [&] {
             runTask(transport().readFileBytes(device(), remote));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.operation(), VeltoError);
    }
    EXPECT_FALSE(QFileInfo::exists(back));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

TEST_F(IosAfcTransportTest, PushIntoMissingFolderFails)
{
    const QString local = writeFile(scratch.path() + QStringLiteral("/a.kmz"), "a");
    EXPECT_THROW(
        runTask(transport().pushFile(device(), local, QStringLiteral("Documents/none/a.kmz"))),
        CommandFailure);
}

TEST_F(IosAfcTransportTest, ReadFileBytesUsesAPrivateFolderAndRemovesIt)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    putInContainer(QStringLiteral("Documents/a.kmz"), QByteArray("PK\x03\x04 zip", 8));
    putInContainer(QStringLiteral("Documents/empty.kmz"), QByteArray());

    EXPECT_EQ(runTask(transport().readFileBytes(device(), QStringLiteral("Documents/a.kmz"))),
              QByteArray("PK\x03\x04 zip", 8));
    EXPECT_FALSE(runTask(transport().readFileBytes(device(), QStringLiteral("Documents/empty.kmz")))
                     .has_value());
    setFailingCommand("get");
    EXPECT_THROW(runTask(transport().readFileBytes(device(), QStringLiteral("Documents/a.kmz"))),
                 CommandFailure);

    const QString pulledTo = afcRuns()[1].last(); // after the size look
    EXPECT_TRUE(pulledTo.startsWith(tmp.path() + QStringLiteral("/veltolink_ios_")));
    EXPECT_TRUE(pulledTo.endsWith(QStringLiteral("/read.bin")));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

TEST_F(IosAfcTransportTest, DeleteRemovesFilesAndRefusesFullFolders)
{
    putInContainer(QStringLiteral("Documents/map_preview/x/x.jpg"), "jpg");
    runTask(transport().deleteFile(device(), QStringLiteral("Documents/map_preview/x/x.jpg")));
    EXPECT_FALSE(QFileInfo::exists(containerPath(QStringLiteral("Documents/map_preview/x/x.jpg"))));

    putInContainer(QStringLiteral("Documents/full/keep.kmz"), "keep");
    EXPECT_THROW(runTask(transport().deleteFile(device(), QStringLiteral("Documents/full"))),
                 CommandFailure);
    EXPECT_TRUE(QFileInfo::exists(containerPath(QStringLiteral("Documents/full/keep.kmz"))));
}

TEST_F(IosAfcTransportTest, SetFileModifiedNowDoesNothing)
{
    putInContainer(QStringLiteral("Documents/a.kmz"), "a");
    runTask(transport().setFileModifiedNow(device(), QStringLiteral("Documents/a.kmz")));
    runTask(transport().setFileModifiedNow(device(), QStringLiteral("Documents/missing")));
    EXPECT_TRUE(afcRuns().isEmpty());
}

TEST_F(IosAfcTransportTest, ScanListsUuidFoldersWithoutLookingAtPreviews)
{
    QDir().mkpath(containerPath(kMissions + QStringLiteral("/") + kUuidB));
    QDir().mkpath(containerPath(kMissions + QStringLiteral("/") + kUuidA));
    QDir().mkpath(containerPath(kMissions + QStringLiteral("/map_preview")));
    QDir().mkpath(containerPath(kMissions + QStringLiteral("/not a mission")));

    const QList<QVariantMap> records = runTask(transport().scanDjiFlyMissions(device()));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].value(QStringLiteral("uuid")), kUuidA); // the fake lists in name order
    EXPECT_EQ(records[1].value(QStringLiteral("uuid")), kUuidB);
    // No preview folder exists, yet both claim one.
    EXPECT_EQ(records[0].value(QStringLiteral("previewAvailable")), true);
    EXPECT_EQ(records[1].value(QStringLiteral("previewPath")),
              kMissions + QStringLiteral("/map_preview/%1/%1.jpg").arg(kUuidB));
    // One plain listing, nothing else.
    ASSERT_EQ(afcRuns().size(), 1);
    EXPECT_EQ(afcRuns()[0].mid(5), (QStringList{QStringLiteral("ls"), kMissions}));
}

TEST_F(IosAfcTransportTest, AHangingAfcclientIsCutOffAtItsDeadline)
{
    setMode("hang");
    options.afcDeadline = 1000ms;
    options.scanDeadline = 2000ms;
    options.killGrace = 100ms;
    const struct {
        std::function<void()> operation;
        const char *message;
    } cases[] = {
        {[&] { runTask(transport().fileExists(device(), QStringLiteral("Documents"))); },
         "afc timeout after 1s"},
        {[&] { runTask(transport().scanDjiFlyMissions(device())); }, "afc timeout after 2s"},
    };
    for (const auto &c : cases) {
        try {
            c.operation();
            ADD_FAILURE() << "no time-out";
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.errorCode(), 124);
            EXPECT_EQ(failure.message(), QLatin1String(c.message));
            EXPECT_EQ(failure.arguments().value(0), QStringLiteral("--udid"));
        }
    }
}

TEST_F(IosAfcTransportTest, AMissingAfcclientIsAFailureNotAnEmptyAnswer)
{
    QFile::remove(bin.dir() + QStringLiteral("/afcclient"));
    options.afcclientTool = QStringLiteral("velto-no-such-afcclient");
    try {
        runTask(transport().fileExists(device(), QStringLiteral("Documents")));
        FAIL() << "no error raised";
    } catch (const CommandFailure &failure) {
        EXPECT_EQ(failure.errorCode(), 127);
    }
}

TEST_F(IosAfcTransportTest, WithoutAfcclientOurOwnToolAnswersTheSameCommands)
{
    useOwnToolWithoutAfcclient();
    LogTail log;
    putInContainer(kMissions + QStringLiteral("/") + kUuidA + QStringLiteral("/") + kUuidA +
                       QStringLiteral(".kmz"),
                   "kmz");
    EXPECT_TRUE(runTask(transport().fileExists(device(), kMissions + QStringLiteral("/") + kUuidA +
                                                             QStringLiteral("/") + kUuidA +
                                                             QStringLiteral(".kmz"))));
    EXPECT_EQ(runTask(transport().listDirectories(device(), kMissions)), QStringList{kUuidA});
    EXPECT_TRUE(log.appended().contains(bin.dir() + QStringLiteral("/afc_courier --udid ")))
        << log.appended().toStdString();
}

// afc_courier's status 3: the pilot has to act (unlock, trust, start usbmuxd); its words
// reach them as they are, never as a missing file or an empty folder.
TEST_F(IosAfcTransportTest, OurToolsConnectionFailureIsAStateErrorInItsOwnWords)
{
    useOwnToolWithoutAfcclient();
    qputenv("FAKE_AFC_CONNECT_FAILURE", "Unlock the iPhone, then try again.");
    const std::vector<std::pair<const char *, std::function<void()>>> operations = {
        {"fileExists",
         [&] {
             runTask(transport().fileExists(device(), kMissions));
         }},
        {"listDirectories",
         [&] {
             runTask(transport().listDirectories(device(), kMissions));
         }},
        {"readFileBytes",
         [&] {
             runTask(transport().readFileBytes(device(), kMissions));
         }},
        {"scan",
         [&] {
             runTask(transport().scanDjiFlyMissions(device()));
         }},
    };
    for (const auto &[name, operation] : operations) {
        try {
            operation();
            ADD_FAILURE() << name << ": no error raised";
        } catch (const StateError &error) {
            EXPECT_EQ(error.text(), QStringLiteral("iPhone: Unlock the iPhone, then try again."))
                << name;
        }
    }
}

// A non-zero exit without a word is a failure, not an empty answer.
TEST_F(IosAfcTransportTest, ASilentFailingExitIsAFailure)
{
    setMode("quiet");
    setFailingCommand("ls");
    try {
        runTask(transport().listDirectories(device(), kMissions));
        FAIL() << "no error raised";
    } catch (const CommandFailure &failure) {
        EXPECT_TRUE(failure.message().contains(QStringLiteral("exit status 1")))
            << failure.message().toStdString();
    }
}

TEST_F(IosAfcTransportTest, LogsEachRunAndItsCleanedOutput)
{
    LogTail log;
    setMode("prompt,ansi");
    runTask(transport().fileExists(device(), QStringLiteral("Documents/none")));
    const QString text = log.appended();
    EXPECT_TRUE(text.contains(QStringLiteral("[IOS-AFC] win run: afcclient --udid %1 --documents "
                                             "com.dji.golite -- info Documents/none")
                                  .arg(QLatin1String(kUdid))))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("[IOS-AFC] win exit=1 out=Error: Failed to get info for "
                                     "'Documents/none': Object not found (8)")))
        << text.toStdString();
}

} // namespace
