// Mission discovery and the mission commands over the fake adb, whose device is a folder.

#include "e2e_support.h"
#include "fake_adb_device.h"
#include "qt_printers.h"
#include "recording_transport.h"

#include "cli/cli_command.h"
#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "platform/app_paths.h"
#include "test_support.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

const QString kUpper = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
const QString kLower = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kTarget = QStringLiteral("3c5e2f1a-7b6d-4e8f-9a0b-1c2d3e4f5a6b");
const QString kOther = QStringLiteral("9F8E7D6C-5B4A-4392-8170-6F5E4D3C2B1A");

class AdbMissionsE2eTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WaypointRootMemory::shared() = {};
        oldKmz = makeKmz(syntheticWaylines(5));
        newKmz = makeKmz(syntheticWaylines(12));
        // DJI Fly on this phone uses the lower-case folder only.
        writeFile(host(missionKmzPathIn(kLower, kTarget)), oldKmz);
        writeFile(host(kLower + "/map_preview/" + kTarget + "/" + kTarget + ".png"), "old png");
        writeFile(host(kLower + "/map_preview/temp/temp.jpg"), "dji temp");
        writeFile(host(missionKmzPathIn(kLower, kOther)), makeKmz(syntheticWaylines(2)));
        writeFile(host(kLower + "/notes/notes.kmz"), oldKmz);
        QDir().mkpath(host(kLower + "/0a1b2c3d-0000-4000-8000-00000000000a"));
        setMtime(missionKmzPathIn(kLower, kTarget), QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
        setMtime(missionKmzPathIn(kLower, kOther), QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
    }
    void TearDown() override { WaypointRootMemory::shared() = {}; }

    QString host(const QString &remote) const { return fake.hostPath(remote); }

    void setMtime(const QString &remote, const QDateTime &time)
    {
        QFile file(host(remote));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    // Runs one veltolink-cli command in this process over the fake's transport.
    int runCommand(const QStringList &arguments, QString *outText, QString *errText)
    {
        QTextStream out(outText);
        QTextStream err(errText);
        cli::CliContext context(out, err);
        auto registry = std::make_unique<TransportRegistry>();
        registry->add(ConnectionType::adb,
                      std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
        context.setRegistry(std::move(registry));
        return runTask(cli::runCli(context, arguments));
    }

    QTemporaryDir home;
    ScopedEnv homeEnv{"HOME", home.path().toUtf8()};
    QTemporaryDir privateTemp;
    ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
    FakeAdbDevice fake;
    QByteArray oldKmz;
    QByteArray newKmz;
};

TEST_F(AdbMissionsE2eTest, FirstListingWalksUpperThenLowerCaseRootAndTheSecondGoesStraightThere)
{
    RecordingTransport recording(fake.transport());
    MissionService service(recording, {}, MissionServiceHooks::forTransport(fake.transport()));
    const Device device = fake.device();

    const QList<Mission> first = runTask(service.loadMissionsForDevice(device));
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].uuid, kTarget);
    EXPECT_EQ(first[0].kmzPath, missionKmzPathIn(kLower, kTarget));
    EXPECT_EQ(first[0].modifiedAt, QDateTime(QDate(2024, 4, 2), QTime(8, 0)));
    EXPECT_EQ(first[0].waypointCount, 5);
    EXPECT_EQ(first[0].previewPath, kLower + "/map_preview/" + kTarget + "/" + kTarget + ".png");
    EXPECT_EQ(first[1].uuid, kOther);
    EXPECT_FALSE(first[1].hasPreview);
    EXPECT_EQ(recording.pathsOf("directoryExists"), (QStringList{kUpper, kLower}));

    recording.calls.clear();
    const QList<Mission> second = runTask(service.loadMissionsForDevice(device));
    EXPECT_EQ(second.size(), 2);
    EXPECT_EQ(recording.pathsOf("directoryExists"), QStringList{kLower});
}

TEST_F(AdbMissionsE2eTest, SendWritesOnlyTheMissionFilePreviewAndDjiFlysCachesAndBackupRestores)
{
    const QString source = writeFile(home.filePath("route.kmz"), newKmz);
    const QMap<QString, QByteArray> before = snapshot(host("/sdcard"));
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);

    QString out;
    QString err;
    ASSERT_EQ(runCommand({"send", source, "SER1", kTarget}, &out, &err), 0) << err.toStdString();

    const QMap<QString, QByteArray> after = snapshot(host("/sdcard"));
    const QString previewFolder =
        "/Android/data/dji.go.v5/files/waypoint/map_preview/" + kTarget + "/";
    QStringList expected = {
        "/Android/data/dji.go.v5/files/waypoint/" + kTarget + "/" + kTarget + ".kmz",
        "/Android/data/dji.go.v5/files/waypoint/map_preview/temp/temp.jpg",
        previewFolder + kTarget + ".jpg",
        previewFolder + kTarget + ".png",
    };
    expected.sort();
    EXPECT_EQ(changedFiles(before, after), expected);
    EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), newKmz);
    const QImage preview(host(kLower + "/map_preview/" + kTarget + "/" + kTarget + ".jpg"), "JPEG");
    EXPECT_EQ(preview.size(), QSize(1200, 900));
    EXPECT_GE(QFileInfo(host(missionKmzPathIn(kLower, kTarget))).lastModified(), started);
    EXPECT_GE(QFileInfo(host(kLower)).lastModified(), started);
    EXPECT_TRUE(
        QDir(privateTemp.path()).entryList({"veltolink_overwrite_*"}, QDir::Dirs).isEmpty());

    const QString backupFolder = out.section('\n', 0, 0).section(" saved to ", 1);
    ASSERT_TRUE(backupFolder.startsWith(appSupportFolder() + "/backups/SER1/" + kTarget + "/"))
        << out.toStdString();
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".kmz"), oldKmz);
    EXPECT_EQ(readFile(backupFolder + "/" + kTarget + ".png"), "old png");

    out.clear();
    ASSERT_EQ(
        runCommand({"send", backupFolder + "/" + kTarget + ".kmz", "SER1", kTarget, "--no-backup"},
                   &out, &err),
        0)
        << err.toStdString();
    EXPECT_EQ(readFile(host(missionKmzPathIn(kLower, kTarget))), oldKmz);
}

TEST_F(AdbMissionsE2eTest, MissionsAndPullThroughTheCommands)
{
    QString out;
    QString err;
    ASSERT_EQ(runCommand({"devices"}, &out, &err), 0) << err.toStdString();
    EXPECT_EQ(out, "adb\tSER1\tPixel 7\n");
    out.clear();
    ASSERT_EQ(runCommand({"missions", "SER1"}, &out, &err), 0) << err.toStdString();
    EXPECT_EQ(out, kTarget + "\t2024-04-02T08:00:00\t5\tyes\t" + missionKmzPathIn(kLower, kTarget) +
                       "\n" + kOther + "\t2024-04-01T08:00:00\t2\tno\t" +
                       missionKmzPathIn(kLower, kOther) + "\n");

    const QString dir = home.filePath("library");
    writeFile(dir + "/" + kTarget + ".kmz", "a mission the pilot keeps");
    out.clear();
    ASSERT_EQ(runCommand({"pull", "SER1", kTarget, dir, "--preview"}, &out, &err), 0)
        << err.toStdString();
    EXPECT_EQ(readFile(dir + "/" + kTarget + ".kmz"), "a mission the pilot keeps");
    EXPECT_EQ(readFile(dir + "/" + kTarget + " (1).kmz"), oldKmz);
    EXPECT_EQ(readFile(dir + "/" + kTarget + "_preview.jpg"), "old png");
}

TEST_F(AdbMissionsE2eTest, TheInstalledProgramFindsTheFakeAdbOnPath)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_BINARY_DIR "/apps/veltolink-cli"),
                  {QStringLiteral("missions"), QStringLiteral("SER1")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(out.startsWith(kTarget + "\t2024-04-02T08:00:00\t5\tyes\t")) << out.toStdString();
}

} // namespace
