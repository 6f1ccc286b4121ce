#include "qt_printers.h"
#include "transports/mtp/mtp_transport.h"

#include "core/errors.h"
#include "mtp_fake_device.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::FakeWpdWorld;
using velto::test::kStorage;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

constexpr auto kUuid = "0a1b2c3d-0000-4e5f-8a9b-00112233aabb";

// A phone with DJI Fly's mission folders below its shared storage.
struct FakePhone {
    FakeWpdWorld world;
    Device device;
    QString root;

    FakePhone()
    {
        root = world.addDevice(QStringLiteral("Pixel"));
        device = world.deviceRecord(QStringLiteral("Pixel"));
        QDir().mkpath(root + QLatin1Char('/') + kStorage + QStringLiteral("/DCIM"));
    }
    QString storageFile(const QString &relative, const QByteArray &content)
    {
        return world.file(QStringLiteral("Pixel"), kStorage + QLatin1Char('/') + relative, content);
    }
    QString storagePath(const QString &relative) const
    {
        return root + QLatin1Char('/') + kStorage + QLatin1Char('/') + relative;
    }
};

QString missionRelative(const char *folder = "Waypoint")
{
    return QStringLiteral("Android/data/dji.go.v5/files/%1/%2/%2.kmz")
        .arg(QLatin1String(folder), QLatin1String(kUuid));
}

} // namespace

TEST(MtpPortableFiles, ListDirectoriesArrivesAsValuesAndKeepsOnlyFolders)
{
    FakePhone phone;
    phone.storageFile(QStringLiteral("Android/data/dji.go.v5/files/readme.txt"), "x");
    QDir().mkpath(phone.storagePath(QStringLiteral("Android/data/dji.go.v5/files/Waypoint")));
    QDir().mkpath(phone.storagePath(QStringLiteral("Android/data/dji.go.v5/files/waypoint_old")));
    MtpTransport transport(phone.world.options());
    EXPECT_EQ(runTask(transport.listDirectories(
                  phone.device, QStringLiteral("/sdcard/Android/data/dji.go.v5/files"))),
              (QStringList{QStringLiteral("Waypoint"), QStringLiteral("waypoint_old")}));
    EXPECT_TRUE(
        runTask(transport.listDirectories(phone.device, QStringLiteral("/sdcard/Nope"))).isEmpty());
}

TEST(MtpPortableFiles, ExistsTellsFilesFromFolders)
{
    FakePhone phone;
    phone.storageFile(missionRelative(), "kmz");
    MtpTransport transport(phone.world.options());
    const QString file = QStringLiteral("/sdcard/") + missionRelative();
    const QString folder = QStringLiteral("/storage/emulated/0/Android/data");
    EXPECT_TRUE(runTask(transport.fileExists(phone.device, file)));
    EXPECT_FALSE(runTask(transport.directoryExists(phone.device, file)));
    EXPECT_TRUE(runTask(transport.directoryExists(phone.device, folder)));
    EXPECT_FALSE(runTask(transport.fileExists(phone.device, folder)));
    EXPECT_FALSE(runTask(transport.fileExists(phone.device, QStringLiteral("/sdcard/none.kmz"))));
}

TEST(MtpPortableFiles, CreatePushPullDeleteAndModifiedTime)
{
    FakePhone phone;
    QDir().mkpath(phone.storagePath(QStringLiteral("Android/data")));
    MtpTransport transport(phone.world.options());
    const QString remoteFolder =
        QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint/") + QLatin1String(kUuid);
    runTask(transport.createDirectory(phone.device, remoteFolder));
    EXPECT_TRUE(
        QFileInfo(phone.storagePath(missionRelative()).section(QLatin1Char('/'), 0, -2)).isDir());

    const QString local =
        writeFile(phone.world.tempPath() + QStringLiteral("/local/new.kmz"), "new bytes");
    const QString remote = QStringLiteral("/sdcard/") + missionRelative();
    runTask(transport.pushFile(phone.device, local, remote));
    // The upload arrives under the target name, not the local file's name.
    EXPECT_EQ(readFile(phone.storagePath(missionRelative())), QByteArray("new bytes"));

    const QString pulled = phone.world.tempPath() + QStringLiteral("/out/deep/copy.kmz");
    runTask(transport.pullFile(phone.device, pulled, remote));
    EXPECT_EQ(readFile(pulled), QByteArray("new bytes"));

    const std::optional<QDateTime> modified =
        runTask(transport.getLastModified(phone.device, remote));
    ASSERT_TRUE(modified.has_value());
    EXPECT_EQ(modified->toSecsSinceEpoch(),
              QFileInfo(phone.storagePath(missionRelative())).lastModified().toSecsSinceEpoch());
    EXPECT_EQ(modified->timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(runTask(transport.getLastModified(phone.device, QStringLiteral("/sdcard/none"))));

    runTask(transport.setFileModifiedNow(phone.device, remote)); // nothing to do, no error
    runTask(transport.deleteFile(phone.device, remote));
    EXPECT_FALSE(QFileInfo::exists(phone.storagePath(missionRelative())));
    runTask(transport.deleteFile(phone.device, remote)); // missing: fine
}

TEST(MtpPortableFiles, ActionFailuresReachTheCallerWithTheirTexts)
{
    FakePhone phone;
    MtpTransport transport(phone.world.options());
    const QString local = phone.world.tempPath() + QStringLiteral("/x.kmz");
    try {
        runTask(transport.pullFile(phone.device, local, QStringLiteral("/sdcard/none.kmz")));
        FAIL() << "no error";
    } catch (const StateError &error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Windows WPD bridge failed (pull): remote file not found"));
    }
    try {
        runTask(transport.pushFile(phone.device, local, QStringLiteral("/sdcard/DCIM/x.kmz")));
        FAIL() << "no error";
    } catch (const StateError &error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Windows WPD bridge failed (push): local file not found"));
    }
    // A reply without `ok` true where one is expected is a RemoteFileError.
    phone.world.setEnv("FAKE_WPD_MODE", "reply:{\"ok\":true,\"data\":{\"ok\":false}}");
    const struct {
        const char *message;
        std::function<QCoro::Task<void>()> step;
    } steps[] = {
        {"MTP create directory failed",
         [&] {
             return transport.createDirectory(phone.device, QStringLiteral("/sdcard/A"));
         }},
        {"MTP delete file failed",
         [&] {
             return transport.deleteFile(phone.device, QStringLiteral("/sdcard/A"));
         }},
        {"MTP pull failed",
         [&] {
             return transport.pullFile(phone.device, local, QStringLiteral("/sdcard/A"));
         }},
        {"MTP push failed",
         [&] {
             return transport.pushFile(phone.device, local, QStringLiteral("/sdcard/A"));
         }},
    };
    for (const auto &step : steps) {
        try {
            runTask(step.step());
            FAIL() << "no error for " << step.message;
        } catch (const RemoteFileError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(step.message));
            EXPECT_EQ(error.remotePath(), QStringLiteral("/sdcard/A"));
        }
    }
}

TEST(MtpPortableFiles, ReadThroughTheScriptGivesBytesEvenWhenEmpty)
{
    FakePhone phone;
    phone.storageFile(QStringLiteral("DCIM/full.bin"), QByteArray("\x00\x01\xff", 3));
    phone.storageFile(QStringLiteral("DCIM/empty.bin"), QByteArray());
    // A temporary folder of our own, so other tests running at once cannot leave theirs.
    const QString temp = phone.world.tempPath() + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    velto::test::ScopedEnv tmpdir("TMPDIR", temp.toUtf8());
    MtpTransport transport(phone.world.options());
    EXPECT_EQ(
        runTask(transport.readFileBytes(phone.device, QStringLiteral("/sdcard/DCIM/full.bin"))),
        QByteArray("\x00\x01\xff", 3));
    const std::optional<QByteArray> empty =
        runTask(transport.readFileBytes(phone.device, QStringLiteral("/sdcard/DCIM/empty.bin")));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    // The script's failure is raised after the temporary folder is gone.
    EXPECT_THROW(runTask(transport.readFileBytes(phone.device, QStringLiteral("/sdcard/none.bin"))),
                 StateError);
    EXPECT_TRUE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_NE(phone.world.shellLog()
                  .join(QLatin1Char('\n'))
                  .indexOf(temp + QStringLiteral("/veltolink_mtp_")),
              -1);
}

TEST(MtpPortableFiles, ScriptScanReadsTheFirstRootWithMissions)
{
    FakePhone phone;
    const QString root = QStringLiteral("Android/data/dji.go.v5/files/Waypoint/");
    const QString other = QStringLiteral("0a1b2c3d-0000-4e5f-8a9b-00112233ffcc");
    phone.storageFile(root + QLatin1String(kUuid) + QLatin1Char('/') + QLatin1String(kUuid) +
                          QStringLiteral(".kmz"),
                      "k");
    phone.storageFile(root + QStringLiteral("map_preview/") + QLatin1String(kUuid) +
                          QLatin1Char('/') + QLatin1String(kUuid) + QStringLiteral(".png"),
                      "p");
    phone.storageFile(root + other + QLatin1Char('/') + other + QStringLiteral(".kmz"), "k");
    phone.storageFile(root + QStringLiteral("not-a-uuid/not-a-uuid.kmz"), "k");
    QDir().mkpath(phone.storagePath(root + QStringLiteral("0a1b2c3d-0000-4e5f-8a9b-00112233ffff")));
    // A later package's missions are not read once the first root had some.
    phone.storageFile(QStringLiteral("Android/data/dji.go.v4/files/waypoint/") + other +
                          QLatin1Char('/') + other + QStringLiteral(".kmz"),
                      "k");

    MtpTransport transport(phone.world.options());
    const QList<QVariantMap> missions = runTask(transport.scanWindowsDjiMissions(
        phone.device,
        QStringList{QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint")}));
    ASSERT_EQ(missions.size(), 2);
    const QVariantMap first = missions.first();
    EXPECT_EQ(first.value(QStringLiteral("uuid")).toString(), QLatin1String(kUuid));
    EXPECT_EQ(first.value(QStringLiteral("missionPath")).toString(),
              QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint/%1/%1.kmz")
                  .arg(QLatin1String(kUuid)));
    EXPECT_EQ(first.value(QStringLiteral("previewPath")).toString(),
              QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint/map_preview/%1/%1.png")
                  .arg(QLatin1String(kUuid)));
    EXPECT_EQ(first.value(QStringLiteral("previewAvailable")), QVariant(true));
    EXPECT_EQ(first.value(QStringLiteral("waypointRoot")).toString(),
              QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint"));
    EXPECT_GT(first.value(QStringLiteral("unixSeconds")).toLongLong(), 0);
    EXPECT_TRUE(missions.last().value(QStringLiteral("previewPath")).isNull());
    EXPECT_EQ(missions.last().value(QStringLiteral("previewAvailable")), QVariant(false));
    // Without mtp_courier one script run answers the whole scan.
    EXPECT_EQ(phone.world.startedActions(), QStringList{QStringLiteral("scan-dji-missions")});
}

TEST(MtpPortableFiles, ScanOfMountedStorageIsEmpty)
{
    FakeWpdWorld world;
    MtpTransport transport(world.options());
    const Device drive{QStringLiteral("mtp-fs:F:\\"), QStringLiteral("MTP F:"),
                       ConnectionType::mtp};
    EXPECT_TRUE(runTask(transport.scanWindowsDjiMissions(drive, {})).isEmpty());
    EXPECT_TRUE(world.startedActions().isEmpty());
}
