// iPhone writes that a kill cannot cut short, and the litter of killed runs (temporary
// files on the device, read folders on this machine) removed by a later one.

#include "ios_test_support.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace velto;
using namespace velto::test;

namespace {

const QString kFolder =
    QStringLiteral("Documents/wayline_mission/0B9D1E32-5C1E-4B8C-9A45-0123456789AB");
const QString kTarget = kFolder + QStringLiteral("/0B9D1E32-5C1E-4B8C-9A45-0123456789AB.kmz");

// Both programs: afcclient and our own afc_courier rename with the same "mv".
class IosAfcWrites : public IosFakeDeviceTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            useOwnToolWithoutAfcclient();
        putInContainer(kTarget, "old mission");
    }

    QStringList ourTemporaries() const
    {
        return QDir(containerPath(kFolder))
            .entryList({".veltolink_push_*"}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_P(IosAfcWrites, TheNewFileIsRenamedOverTheTarget)
{
    const QString local = writeFile(scratch.filePath("new.kmz"), "new mission");
    runTask(transport().pushFile(device(), local, kTarget));
    EXPECT_EQ(readFile(containerPath(kTarget)), QByteArray("new mission"));
    EXPECT_TRUE(ourTemporaries().isEmpty());

    QStringList words;
    QString temporary;
    for (const QStringList &run : afcRuns()) {
        words << run.value(5);
        if (run.value(5) == QLatin1String("put"))
            temporary = run.last();
    }
    EXPECT_EQ(words, (QStringList{"ls", "put", "info", "mv"}));
    EXPECT_EQ(QFileInfo(temporary).path(), kFolder);
    EXPECT_EQ(afcRuns().last().mid(5), (QStringList{"mv", temporary, kTarget}));
}

// A write cut off half-way (the fake's "put" stops after half the bytes, as a kill or a
// pulled cable would), or one the device cut short without a word, leaves the mission file
// as it was, and no temporary file behind.
TEST_P(IosAfcWrites, AWriteCutShortLeavesTheTargetWhole)
{
    for (const char *fault : {"put-half", "put-short"}) {
        SCOPED_TRACE(fault);
        ScopedEnv armed("FAKE_AFC_FAULT", fault);
        const QString local = writeFile(scratch.filePath("new.kmz"), "new mission, longer");
        EXPECT_THROW(runTask(transport().pushFile(device(), local, kTarget)), CommandFailure);
        EXPECT_EQ(readFile(containerPath(kTarget)), QByteArray("old mission"));
        EXPECT_TRUE(ourTemporaries().isEmpty());
    }
}

TEST_P(IosAfcWrites, TemporaryFilesOfEndedRunsGoOnTheNextWriteToTheirFolder)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 dayAgo = now - qint64{25} * 60 * 60 * 1000;
    const QString own = QString::number(QCoreApplication::applicationPid());
    struct Case {
        QString name;
        bool removed;
    };
    const Case cases[] = {
        {QStringLiteral(".veltolink_push_%1_%2.tmp").arg(now).arg(endedProcessId()), true},
        {QStringLiteral(".veltolink_push_%1_1.tmp").arg(dayAgo), true},         // older than a day
        {QStringLiteral(".veltolink_push_%1_%2.tmp").arg(now).arg(own), false}, // in use here
        {QStringLiteral(".veltolink_push_%1_1.tmp").arg(now), false},           // its process runs
        {QStringLiteral("notes.veltolink_push_1_2.tmp"), false},                // not ours
    };
    for (const Case &c : cases)
        putInContainer(kFolder + QLatin1Char('/') + c.name, "left");
    const QString elsewhere = putInContainer(
        QStringLiteral("Documents/.veltolink_push_%1_%2.tmp").arg(now).arg(endedProcessId()),
        "another folder");

    const QString local = writeFile(scratch.filePath("new.kmz"), "new mission");
    runTask(transport().pushFile(device(), local, kTarget));
    for (const Case &c : cases) {
        EXPECT_EQ(QFileInfo::exists(containerPath(kFolder + QLatin1Char('/') + c.name)), !c.removed)
            << c.name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(readFile(containerPath(kTarget)), QByteArray("new mission"));
}

INSTANTIATE_TEST_SUITE_P(Programs, IosAfcWrites, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "afc_courier" : "afcclient";
                         });

class IosAfcReadFolders : public IosFakeDeviceTest {};

// Reads pull into a folder named after this process; those of runs that ended (killed
// before they could remove theirs) go before the next read.
TEST_F(IosAfcReadFolders, FoldersOfEndedRunsGoBeforeTheNextRead)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString ended =
        tmp.filePath("veltolink_ios_" + QString::number(endedProcessId()) + "_Ab12Cd");
    const QString inUse = tmp.filePath("veltolink_ios_" + own + "_Ef34Gh");
    writeFile(ended + "/read.bin", "left by a killed run");
    writeFile(inUse + "/read.bin", "another read of this run");
    putInContainer(kTarget, "mission");

    EXPECT_EQ(runTask(transport().readFileBytes(device(), kTarget)), QByteArray("mission"));
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo::exists(inUse));
    const QString pulledTo = afcRuns().last().last();
    EXPECT_TRUE(
        QFileInfo(QFileInfo(pulledTo).path()).fileName().startsWith("veltolink_ios_" + own + "_"))
        << pulledTo.toStdString();
}
