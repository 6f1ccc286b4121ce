// Every mission file of DJI Fly's folder in one run of our afc_courier's "missions", over
// the fake that speaks it as the courier does; afcclient has no such command.

#include "ios_test_support.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>

using namespace velto;
using namespace velto::test;
using namespace std::chrono_literals;

namespace {

const QString kUuidC = QStringLiteral("9c8b7a6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");

QString kmzOf(const QString &uuid)
{
    return kMissions + QLatin1Char('/') + uuid + QLatin1Char('/') + uuid + QStringLiteral(".kmz");
}

class IosMissionStreamTest : public IosFakeDeviceTest {
protected:
    struct Streamed {
        bool whole = false;
        QList<StreamedMissionFile> files;
    };

    Streamed stream()
    {
        Streamed streamed;
        const MissionFileSink sink = [&streamed](StreamedMissionFile file) {
            streamed.files << std::move(file);
        };
        streamed.whole = runTask(transport().streamMissionFiles(device(), kMissions, sink));
        return streamed;
    }

    QList<QStringList> runsOf(const QString &word) const
    {
        QList<QStringList> runs;
        for (const QStringList &run : afcRuns()) {
            if (run.value(5) == word)
                runs << run;
        }
        return runs;
    }
};

} // namespace

TEST_F(IosMissionStreamTest, OneRunBringsEveryMissionFileInListingOrder)
{
    useOwnToolWithoutAfcclient();
    LogTail log;
    putInContainer(kmzOf(kUuidA), "mission A");
    putInContainer(kmzOf(kUuidB), QByteArray("PK\x03\x04\nEND 0 0\n", 14));
    QDir().mkpath(containerPath(kMissions + QLatin1Char('/') + kUuidC)); // no mission file
    putInContainer(kMissions + QStringLiteral("/map_preview/x.jpg"), "preview");

    const Streamed streamed = stream();
    EXPECT_TRUE(streamed.whole);
    ASSERT_EQ(streamed.files.size(), 3);
    EXPECT_EQ(streamed.files[0].uuid, kUuidA);
    EXPECT_EQ(streamed.files[0].bytes, QByteArray("mission A"));
    EXPECT_EQ(streamed.files[1].uuid, kUuidB);
    EXPECT_EQ(streamed.files[1].bytes, QByteArray("PK\x03\x04\nEND 0 0\n", 14));
    EXPECT_EQ(streamed.files[2].uuid, kUuidC);
    EXPECT_FALSE(streamed.files[2].bytes.has_value());
    EXPECT_TRUE(log.appended().contains(kmzOf(kUuidC) + " could not be read: Object not found (8)"))
        << log.appended().toStdString();
    ASSERT_EQ(afcRuns().size(), 1);
    EXPECT_EQ(afcRuns()[0].mid(5), (QStringList{QStringLiteral("missions"), kMissions}));
}

TEST_F(IosMissionStreamTest, AMissingFolderHoldsNoMissions)
{
    useOwnToolWithoutAfcclient();
    const Streamed streamed = stream();
    EXPECT_TRUE(streamed.whole);
    EXPECT_TRUE(streamed.files.isEmpty());
}

TEST_F(IosMissionStreamTest, AfcclientHasNoSuchCommandSoNothingRuns)
{
    putInContainer(kmzOf(kUuidA), "mission A");
    const Streamed streamed = stream();
    EXPECT_FALSE(streamed.whole);
    EXPECT_TRUE(streamed.files.isEmpty());
    EXPECT_TRUE(afcRuns().isEmpty());
}

TEST_F(IosMissionStreamTest, FailuresAreTheListingsFailures)
{
    useOwnToolWithoutAfcclient();
    options.scanDeadline = 2000ms;
    putInContainer(kmzOf(kUuidA), "mission A");
    struct Case {
        const char *label;
        const char *mode;
        const char *connectFailure;
        int code; // 0: a StateError
    };
    const Case cases[] = {
        {"not answering", "hang", "", 124},
        {"locked", "", "Unlock the iPhone, then try again.", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        setMode(c.mode);
        qputenv("FAKE_AFC_CONNECT_FAILURE", c.connectFailure);
        try {
            stream();
            ADD_FAILURE() << "no error raised";
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.errorCode(), c.code);
        } catch (const StateError &error) {
            EXPECT_EQ(c.code, 0);
            EXPECT_EQ(error.text(), QStringLiteral("iPhone: Unlock the iPhone, then try again."));
        }
    }
}

// The folder exists but cannot be listed: a failure like the scan's "ls" would raise.
TEST_F(IosMissionStreamTest, AnUnlistableFolderFailsLikeItsListing)
{
    useOwnToolWithoutAfcclient();
    putInContainer(kMissions, "a file where the folder should be");
    EXPECT_THROW(stream(), CommandFailure);
}

// A stream that does not close ("END" missing) is no whole answer: the caller reads the
// rest another way.
TEST_F(IosMissionStreamTest, AnAnswerCutShortIsNotWhole)
{
    useOwnToolWithoutAfcclient();
    putInContainer(kmzOf(kUuidA), "mission A");
    const QString courier = bin.dir() + QStringLiteral("/afc_courier");
    bin.installShell(QStringLiteral("afc_courier"),
                     QStringLiteral("printf 'FILE 9 %1\\nmission'\n").arg(kmzOf(kUuidA)));
    ASSERT_TRUE(QFileInfo::exists(courier));
    const Streamed streamed = stream();
    EXPECT_FALSE(streamed.whole);
    EXPECT_TRUE(streamed.files.isEmpty());
}
