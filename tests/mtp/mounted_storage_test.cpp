#include "qt_printers.h"
#include "transports/mtp/mounted_storage.h"
#include "transports/mtp/mounted_storage_files.h"
#include "transports/mtp/mtp_transport.h"

#include "core/command_result.h"
#include "core/errors.h"
#include "mtp_fake_device.h"
#include "transports/mtp/windows_shell_resolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

using namespace velto;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

// A folder standing in for /media/<user>: each sub-folder is one mounted volume.
struct MountFolder {
    QTemporaryDir temp;
    QString media() const { return temp.path() + QStringLiteral("/media"); }
    QString volume(const QString &name) const { return media() + QLatin1Char('/') + name; }
    void mkdir(const QString &relative) const
    {
        QDir().mkpath(media() + QLatin1Char('/') + relative);
    }

    MtpTransport transport() const
    {
        MtpTransportOptions options;
        options.mountSearchFolders = QStringList{media()};
        options.courier.candidates = QStringList{temp.path() + QStringLiteral("/absent")};
        options.portableDevicesOptional = true;
        return MtpTransport(options);
    }
    Device device(const QString &name) const
    {
        return Device{QStringLiteral("mtp-fs:") + volume(name), QStringLiteral("MTP ") + name,
                      ConnectionType::mtp};
    }
};

QStringList ids(const QList<Device> &devices)
{
    QStringList result;
    for (const Device &device : devices)
        result << device.id + QLatin1Char('=') + device.name;
    return result;
}

} // namespace

TEST(MountedStorage, ListsVolumesThatLookLikeAndroidStorage)
{
    // No PowerShell anywhere: the mounted-storage probe alone answers.
    velto::test::FakeBin noShell;
    MountFolder mounts;
    mounts.mkdir(QStringLiteral("PHONE/DCIM"));       // a marker folder alone is enough
    mounts.mkdir(QStringLiteral("USBSTICK/Backups")); // no marker: not a phone
    mounts.mkdir(QStringLiteral("mtp:host=DJI_RC_N1/Internal shared storage/Android"));
    mounts.mkdir(QStringLiteral("CARD/Sub/Android")); // nested, but not an MTP mount
    writeFile(mounts.volume(QStringLiteral("FILEVOL")) + QStringLiteral("/Music"),
              "a file, not a folder");
    const QList<Device> devices = runTask(mounts.transport().getConnectedDevices());
    EXPECT_EQ(ids(devices),
              (QStringList{
                  QStringLiteral("mtp-fs:%1=MTP PHONE").arg(mounts.volume(QStringLiteral("PHONE"))),
                  QStringLiteral("mtp-fs:%1=MTP mtp:host=DJI_RC_N1")
                      .arg(mounts.volume(QStringLiteral("mtp:host=DJI_RC_N1")))}));
}

TEST(MountedStorage, PathsMapBelowTheRootOrTheNestedAndroidStorage)
{
    MountFolder mounts;
    mounts.mkdir(QStringLiteral("FLAT/Android/data"));
    mounts.mkdir(QStringLiteral("NESTED/Card/DCIM"));
    mounts.mkdir(QStringLiteral("NESTED/Internal shared storage/Android/data"));
    const QString flat = mounts.volume(QStringLiteral("FLAT"));
    const QString nested = mounts.volume(QStringLiteral("NESTED"));
    const struct {
        QString root;
        const char *remote;
        QString mapped;
    } cases[] = {
        {flat, "/sdcard/Android/data/x.kmz", flat + QStringLiteral("/Android/data/x.kmz")},
        {flat, "/sdcard/", flat},
        {flat, "/sdcard/DCIM/", flat + QStringLiteral("/DCIM")},
        {nested, "/sdcard/Android/data/x.kmz",
         nested + QStringLiteral("/Internal shared storage/Android/data/x.kmz")},
        {nested, "\\storage\\emulated\\0\\Android\\data",
         nested + QStringLiteral("/Internal shared storage/Android/data")},
        // Only "Android/..." paths look one level down.
        {nested, "/sdcard/DCIM/a.jpg", nested + QStringLiteral("/DCIM/a.jpg")},
        {nested, "/sdcard/Android", nested + QStringLiteral("/Android")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mtp::resolveFilesystemPath(c.root, QString::fromUtf8(c.remote), QLatin1Char('/')),
                  c.mapped)
            << c.remote;
    }
    EXPECT_EQ(mtp::resolveFilesystemPath(QStringLiteral("E:\\"),
                                         QStringLiteral("/sdcard/DCIM/a.jpg"), QLatin1Char('\\')),
              QStringLiteral("E:\\DCIM\\a.jpg"));
    EXPECT_EQ(mtp::resolveFilesystemPath(QStringLiteral("E:\\"), QStringLiteral("/sdcard/"),
                                         QLatin1Char('\\')),
              QStringLiteral("E:\\"));
}

TEST(MountedStorage, AnUnreadableNestedLookupIsAnExistsFailure)
{
    MountFolder mounts;
    mounts.mkdir(QStringLiteral("PHONE/Storage"));
    const QString storage = mounts.volume(QStringLiteral("PHONE/Storage"));
    // "Android" below the storage is a symbolic link to itself: whether it is a folder
    // cannot be told, which must not be mistaken for "no Android here".
    std::filesystem::create_symlink("Android",
                                    (storage + QStringLiteral("/Android")).toStdString());
    MtpTransport transport = mounts.transport();
    try {
        runTask(transport.fileExists(mounts.device(QStringLiteral("PHONE")),
                                     QStringLiteral("/sdcard/Android/data/x.kmz")));
        FAIL() << "no error";
    } catch (const std::filesystem::filesystem_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("Exists failed")));
        EXPECT_EQ(QString::fromStdString(error.path1().string()),
                  storage + QStringLiteral("/Android"));
    }
}

TEST(MountedStorage, FileOperationsWorkOnTheMappedPaths)
{
    MountFolder mounts;
    mounts.mkdir(
        QStringLiteral("PHONE/Internal shared storage/Android/data/dji.go.v5/files/Waypoint"));
    const Device phone = mounts.device(QStringLiteral("PHONE"));
    const QString base = mounts.volume(QStringLiteral("PHONE/Internal shared storage"));
    MtpTransport transport = mounts.transport();
    const QString waypoint = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
    const QString remote = waypoint + QStringLiteral("/u1/u1.kmz");

    runTask(transport.createDirectory(phone, waypoint + QStringLiteral("/u1")));
    runTask(transport.createDirectory(phone, waypoint + QStringLiteral("/u1"))); // exists: fine
    const QString local = writeFile(mounts.temp.path() + QStringLiteral("/local.kmz"), "v1");
    runTask(transport.pushFile(phone, local, remote));
    writeFile(local, "v2");
    runTask(transport.pushFile(phone, local, remote)); // replaces
    EXPECT_EQ(readFile(base + QStringLiteral("/Android/data/dji.go.v5/files/Waypoint/u1/u1.kmz")),
              QByteArray("v2"));
    EXPECT_EQ(QDir(base + QStringLiteral("/Android/data/dji.go.v5/files/Waypoint/u1"))
                  .entryList(QDir::Files),
              QStringList{QStringLiteral("u1.kmz")});

    EXPECT_TRUE(runTask(transport.fileExists(phone, remote)));
    EXPECT_FALSE(runTask(transport.directoryExists(phone, remote)));
    EXPECT_TRUE(runTask(transport.directoryExists(phone, waypoint)));
    EXPECT_EQ(runTask(transport.listDirectories(phone, waypoint)),
              QStringList{QStringLiteral("u1")});
    EXPECT_TRUE(
        runTask(transport.listDirectories(phone, waypoint + QStringLiteral("/none"))).isEmpty());
    EXPECT_EQ(runTask(transport.readFileBytes(phone, remote)), QByteArray("v2"));
    EXPECT_FALSE(
        runTask(transport.readFileBytes(phone, waypoint + QStringLiteral("/none"))).has_value());

    const QString pulled = mounts.temp.path() + QStringLiteral("/out/sub/copy.kmz");
    runTask(transport.pullFile(phone, pulled, remote));
    EXPECT_EQ(readFile(pulled), QByteArray("v2"));

    const QString file = base + QStringLiteral("/Android/data/dji.go.v5/files/Waypoint/u1/u1.kmz");
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    handle.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    handle.close();
    const QDateTime before = *runTask(transport.getLastModified(phone, remote));
    runTask(transport.setFileModifiedNow(phone, remote));
    const QDateTime after = *runTask(transport.getLastModified(phone, remote));
    EXPECT_GT(after.toSecsSinceEpoch() - before.toSecsSinceEpoch(), 2 * 24 * 3600);
    EXPECT_TRUE(runTask(transport.getLastModified(phone, waypoint)).has_value());
    EXPECT_FALSE(
        runTask(transport.getLastModified(phone, waypoint + QStringLiteral("/none"))).has_value());
    runTask(transport.setFileModifiedNow(phone, waypoint + QStringLiteral("/none"))); // no error

    runTask(transport.deleteFile(phone, remote));
    EXPECT_FALSE(QFileInfo::exists(file));
    runTask(transport.deleteFile(phone, remote)); // missing: fine
}

TEST(MountedStorage, MissingFilesAreReportedWithTheirPaths)
{
    MountFolder mounts;
    mounts.mkdir(QStringLiteral("PHONE/DCIM"));
    const Device phone = mounts.device(QStringLiteral("PHONE"));
    MtpTransport transport = mounts.transport();
    try {
        runTask(transport.pullFile(phone, mounts.temp.path() + QStringLiteral("/x"),
                                   QStringLiteral("/sdcard/DCIM/none.jpg")));
        FAIL() << "no error";
    } catch (const RemoteFileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Remote file not found"));
        EXPECT_EQ(error.remotePath(), QStringLiteral("/sdcard/DCIM/none.jpg"));
    }
    const QString missingLocal = mounts.temp.path() + QStringLiteral("/none.kmz");
    try {
        runTask(transport.pushFile(phone, missingLocal, QStringLiteral("/sdcard/DCIM/x.kmz")));
        FAIL() << "no error";
    } catch (const RemoteFileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Local file not found"));
        EXPECT_EQ(error.remotePath(), missingLocal);
    }
}

// A file on the phone far larger than any mission (a hostile or broken device) is neither
// copied to this PC nor read into memory.
TEST(MountedStorage, OversizedFilesAreNeitherPulledNorRead)
{
    MountFolder mounts;
    mounts.mkdir(QStringLiteral("PHONE/DCIM"));
    const Device phone = mounts.device(QStringLiteral("PHONE"));
    const QString huge = mounts.volume(QStringLiteral("PHONE")) + QStringLiteral("/DCIM/huge.kmz");
    writeFile(huge, "PK");
    // Sparse: no disk space is used for it.
    ASSERT_TRUE(QFile::resize(huge, kMaxMissionFileBytes + 1));
    MtpTransport transport = mounts.transport();
    const QString remote = QStringLiteral("/sdcard/DCIM/huge.kmz");
    const QString local = mounts.temp.path() + QStringLiteral("/copy.kmz");
    EXPECT_THROW(runTask(transport.pullFile(phone, local, remote)), RemoteFileError);
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_EQ(runTask(transport.readFileBytes(phone, remote)), std::nullopt);
}

namespace {

// A mount that refuses renames over a file (MTP through GVFS) and whose copy of the new
// file breaks off half-way.
mtp::mounted_storage_files::ReplaceSteps refusingMount(bool renamesAside)
{
    auto steps = mtp::mounted_storage_files::ReplaceSteps::real();
    const auto realCopy = steps.copy;
    steps.renameOver = [](const QString &, const QString &) {
        return false;
    };
    const auto realRename = steps.rename;
    // The new file can only arrive by the copy, which breaks off.
    steps.rename = [realRename, renamesAside](const QString &from, const QString &to) {
        return renamesAside && !from.endsWith(QStringLiteral(".veltolink-part")) &&
               realRename(from, to);
    };
    steps.copy = [realCopy](const QString &from, const QString &to) {
        if (!from.endsWith(QStringLiteral(".veltolink-part")))
            return realCopy(from, to);
        QFile source(from);
        source.open(QIODevice::ReadOnly);
        QFile target(to);
        target.open(QIODevice::WriteOnly);
        target.write(source.readAll().left(source.size() / 2));
        return false;
    };
    return steps;
}

} // namespace

TEST(MountedStorage, AReplaceFailingHalfWayKeepsTheOldFile)
{
    for (const bool renamesAside : {true, false}) {
        SCOPED_TRACE(renamesAside ? "old file renamed aside" : "old file copied aside");
        QTemporaryDir folder;
        const QString target = writeFile(folder.filePath(QStringLiteral("U1.kmz")), "old mission");
        const QString source = writeFile(folder.filePath(QStringLiteral("new.kmz")),
                                         "the new mission, a little longer");
        QString error;
        EXPECT_FALSE(mtp::mounted_storage_files::copyReplacing(source, target, &error,
                                                               refusingMount(renamesAside)));
        EXPECT_TRUE(error.contains(QStringLiteral("old file was kept"))) << error.toStdString();
        EXPECT_EQ(readFile(target), QByteArray("old mission"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("U1.kmz"), QStringLiteral("new.kmz")}));
    }

    // Without the fault the same refusing mount still gets the new file.
    QTemporaryDir folder;
    const QString target = writeFile(folder.filePath(QStringLiteral("U1.kmz")), "old mission");
    const QString source = writeFile(folder.filePath(QStringLiteral("new.kmz")), "new mission");
    auto steps = mtp::mounted_storage_files::ReplaceSteps::real();
    steps.renameOver = [](const QString &, const QString &) {
        return false;
    };
    QString error;
    EXPECT_TRUE(mtp::mounted_storage_files::copyReplacing(source, target, &error, steps));
    EXPECT_EQ(readFile(target), QByteArray("new mission"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("U1.kmz"), QStringLiteral("new.kmz")}));
}

// Only phones count: GVFS's other mounts (an iPhone's documents, a camera, a network share)
// and a drone's or camera's card never become MTP devices, whatever folders they hold.
TEST(MountedStorage, OnlyPhoneRootsAreListed)
{
    struct Case {
        const char *root;
        QStringList folders; // below the root
        bool listed;
    };
    const Case cases[] = {
        {"mtp:host=SAMSUNG_SAMSUNG_Android_R58M12345", {"Internal storage/Android"}, true},
        {"mtp:host=%5Busb%3A001%2C007%5D", {"Internal shared storage/DCIM"}, true},
        {"mtp:host=DJI_RC_N1", {"Internal shared storage/Music"}, true},
        {"mtp:host=Empty_Phone", {"Internal shared storage"}, false},
        {"afc:host=00008030-001A2B3C4D5E802E,port=3", {"Documents", "DCIM"}, false},
        {"gphoto2:host=Canon_Inc._Canon_Digital_Camera", {"DCIM/100CANON"}, false},
        {"smb-share:server=nas,share=phone-backup", {"Android", "DCIM"}, false},
        {"sftp:host=phone.local", {"Android"}, false},
        {"DJI_SD", {"DCIM/100MEDIA", "MISC/LOG"}, false},
        {"CANON_CARD", {"DCIM/101_PANA"}, false},
        {"PHONE", {"DCIM/Camera", "Download"}, true},
        {"OLDPHONE", {"DCIM/100ANDRO", "Android"}, true},
        {"PIXEL", {"Android/data"}, true},
        {"USBSTICK", {"Backups"}, false},
    };
    QTemporaryDir temp;
    for (const Case &c : cases) {
        const QString root = temp.path() + QLatin1Char('/') + QLatin1String(c.root);
        QDir().mkpath(root);
        for (const QString &folder : c.folders)
            QDir().mkpath(root + QLatin1Char('/') + folder);
        EXPECT_EQ(mtp::isPhoneMountRoot(root), c.listed) << c.root;
    }
    EXPECT_EQ(mtp::gvfsScheme(temp.path() + QStringLiteral("/smb-share:server=nas,share=x")),
              QStringLiteral("smb-share"));
    EXPECT_EQ(mtp::gvfsScheme(temp.path() + QStringLiteral("/PHONE")), QString());
    EXPECT_EQ(mtp::gvfsScheme(QStringLiteral("E:\\")), QString());
}
