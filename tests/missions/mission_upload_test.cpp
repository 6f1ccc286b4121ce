#include "memory_transport.h"
#include "qt_printers.h"

#include "core/errors.h"
#include "kmz_fixtures.h"

#include "missions/mission_overwrite.h"
#include "missions/mission_service.h"
#include "missions/mission_transfer.h"
#include "missions/waypoint_root_memory.h"
#include "test_support.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::MemoryTransport;
using velto::test::runTask;

namespace {

const QString kUuid = QStringLiteral("5f0c7e2a-1b2c-4d3e-8f90-a1b2c3d4e5f6");
const QString kAdbRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kIosRoot = QStringLiteral("Documents/wayline_mission");

QByteArray pngBytes()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF");
}

bool isPng(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

Mission targetIn(const QString &root, const QString &previewExtension)
{
    Mission mission;
    mission.uuid = kUuid;
    mission.kmzPath = missionKmzPathIn(root, kUuid);
    mission.modifiedAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
    if (!previewExtension.isEmpty()) {
        mission.previewPath =
            root + "/map_preview/" + kUuid + "/" + kUuid + QLatin1Char('.') + previewExtension;
        mission.hasPreview = true;
    }
    return mission;
}

class MissionUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        newMission = velto::test::makeKmz(velto::test::syntheticWaylines(3));
        localKmz = velto::test::writeFile(temp.filePath("route.kmz"), newMission);
    }

    void seedDevice(const QString &root, const QString &previewExtension)
    {
        transport.addFile(missionKmzPathIn(root, kUuid), "old mission",
                          QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        if (!previewExtension.isEmpty())
            transport.addFile(root + "/map_preview/" + kUuid + "/" + kUuid + "." + previewExtension,
                              "old preview");
    }

    // The old mission file on these devices is no real mission, so the overwrite is forced.
    SafeOverwriteResult overwrite(const Device &device, const Mission &target,
                                  std::optional<QByteArray> png)
    {
        MissionService service(
            transport, roots, [this](const QString &l) { logLines << l; }, MissionServiceHooks{});
        MissionPreviewRenderer renderer = [png](QByteArray, QString) {
            return renderFixed(png);
        };
        return runTask(overwriteMissionSafely(service, request(device, target, renderer),
                                              [this](const QString &l) { logLines << l; }));
    }

    SafeOverwriteRequest request(const Device &device, const Mission &target,
                                 MissionPreviewRenderer renderer)
    {
        SafeOverwriteRequest r;
        r.device = device;
        r.target = target;
        r.missionBytes = velto::test::readFile(localKmz);
        r.sourceLabel = localKmz;
        r.backupsRoot = backups.path();
        r.force = true;
        r.renderPreview = std::move(renderer);
        return r;
    }

    static QCoro::Task<std::optional<QByteArray>> renderFixed(std::optional<QByteArray> png)
    {
        co_return png;
    }

    QStringList stagingFolders() const
    {
        return QDir::temp().entryList({"veltolink_overwrite_*"}, QDir::Dirs);
    }

    QTemporaryDir temp;
    QTemporaryDir backups;
    QByteArray newMission;
    // Staging folders go here, so parallel test runs cannot be mistaken for leftovers.
    QTemporaryDir privateTemp;
    velto::test::ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
    QString localKmz;
    MemoryTransport transport;
    WaypointRootMemory roots;
    QStringList logLines;
    Device adb{QStringLiteral("SERIAL1"), {}, ConnectionType::adb};
    Device mtp{QStringLiteral("mtp-device"), {}, ConnectionType::mtp};
    Device ios{QStringLiteral("ios-device"), {}, ConnectionType::iosAfc};
};

TEST(DevicePreviewBytes, JpegTargetsGetAJpegAndOthersThePng)
{
    const QByteArray png = pngBytes();
    struct Case {
        const char *extension;
        bool jpeg;
    };
    const Case cases[] = {
        {"jpg", true}, {"JPEG", true}, {" ", true}, {"png", false}, {"webp", false}};
    for (const Case &c : cases) {
        const auto bytes = devicePreviewBytesFromPng(png, QString::fromLatin1(c.extension));
        ASSERT_TRUE(bytes.has_value()) << c.extension;
        EXPECT_EQ(isJpeg(*bytes), c.jpeg) << c.extension;
        EXPECT_EQ(isPng(*bytes), !c.jpeg) << c.extension;
    }
    EXPECT_FALSE(devicePreviewBytesFromPng({}, "png").has_value());
    EXPECT_FALSE(devicePreviewBytesFromPng("not a picture", "jpg").has_value());
}

TEST(DevicePreviewBytes, ExtensionFollowsTheTargetExceptOnAdb)
{
    const Device adb{"a", {}, ConnectionType::adb};
    const Device ios{"i", {}, ConnectionType::iosAfc};
    Mission mission;
    EXPECT_EQ(overwritePreviewExtension(ios, mission), "jpg");
    mission.previewPath = "Documents/x/U.PNG";
    EXPECT_EQ(overwritePreviewExtension(ios, mission), "png");
    EXPECT_EQ(overwritePreviewExtension(adb, mission), "jpg");
    mission.previewPath = "Documents/x/U.";
    EXPECT_EQ(overwritePreviewExtension(ios, mission), "png");
    mission.previewPath = "Documents/x/U";
    EXPECT_EQ(overwritePreviewExtension(ios, mission), "png");
}

TEST_F(MissionUploadTest, AdbOverwriteWritesJpegPreviewRemovesSiblingsAndTouchesTheFolders)
{
    seedDevice(kAdbRoot, "png");
    const QString folder = kAdbRoot + "/map_preview/" + kUuid;
    const QString missionFolder = kAdbRoot + "/" + kUuid;
    transport.addFile(folder + "/" + kUuid + ".jpeg", "stale");
    transport.addFile(kAdbRoot + "/map_preview/temp/temp.jpg", "temp");

    const SafeOverwriteResult outcome = overwrite(adb, targetIn(kAdbRoot, "png"), pngBytes());

    const QString kmz = missionKmzPathIn(kAdbRoot, kUuid);
    const QString jpg = folder + "/" + kUuid + ".jpg";
    EXPECT_EQ(transport.writeCalls(), (QStringList{
                                          "pushFile " + kmz,
                                          "setFileModifiedNow " + kmz,
                                          "setFileModifiedNow " + missionFolder,
                                          "createDirectory " + folder,
                                          "pushFile " + jpg,
                                          "deleteFile " + folder + "/" + kUuid + ".jpeg",
                                          "deleteFile " + folder + "/" + kUuid + ".png",
                                          "setFileModifiedNow " + jpg,
                                          "setFileModifiedNow " + folder,
                                          "deleteFile " + kAdbRoot + "/map_preview/temp/temp.jpg",
                                          "setFileModifiedNow " + kAdbRoot,
                                          "setFileModifiedNow " + kAdbRoot + "/map_preview",
                                          "setFileModifiedNow " + folder,
                                      }));
    EXPECT_EQ(transport.bytesOf(kmz), newMission);
    EXPECT_TRUE(isJpeg(transport.bytesOf(jpg)));
    EXPECT_FALSE(transport.hasFile(folder + "/" + kUuid + ".png"));
    EXPECT_EQ(outcome.kmzDestination, kmz);
    EXPECT_EQ(outcome.previewDestination, jpg);
    EXPECT_TRUE(stagingFolders().isEmpty());
    EXPECT_TRUE(logLines.contains(
        "Prepared staged overwrite KMZ with destination timestamp 2024-03-01T10:00:00.000"));
}

TEST_F(MissionUploadTest, StagedKindsWriteOnlyTheTargetPathsWithoutTouching)
{
    struct Case {
        const char *name;
        ConnectionType kind;
        QString root;
        QString previewExtension;
        bool expectJpeg;
    };
    const Case cases[] = {
        {"mtp jpg", ConnectionType::mtp, kAdbRoot, "jpg", true},
        {"ios png", ConnectionType::iosAfc, kIosRoot, "png", false},
        {"ios jpeg", ConnectionType::iosAfc, kIosRoot, "jpeg", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        transport = {};
        logLines.clear();
        seedDevice(c.root, c.previewExtension);
        const Mission target = targetIn(c.root, c.previewExtension);
        const Device device{"dev", {}, c.kind};
        overwrite(device, target, pngBytes());
        EXPECT_EQ(transport.writeCalls(),
                  (QStringList{"pushFile " + target.kmzPath, "pushFile " + *target.previewPath}));
        EXPECT_EQ(transport.bytesOf(target.kmzPath), newMission);
        EXPECT_EQ(isJpeg(transport.bytesOf(*target.previewPath)), c.expectJpeg);
        EXPECT_TRUE(logLines.contains("Prepared staged overwrite KMZ for " +
                                      connectionTypeLabel(c.kind) + " mission " + kUuid + "."));
    }
}

TEST_F(MissionUploadTest, UnrenderablePreviewStillSendsTheMissionFile)
{
    seedDevice(kIosRoot, "jpg");
    const Mission target = targetIn(kIosRoot, "jpg");
    const SafeOverwriteResult outcome = overwrite(ios, target, std::nullopt);
    EXPECT_EQ(transport.writeCalls(), QStringList{"pushFile " + target.kmzPath});
    EXPECT_EQ(transport.bytesOf(*target.previewPath), "old preview");
    EXPECT_FALSE(outcome.previewDestination.has_value());
    EXPECT_TRUE(logLines.contains("Preview overwrite skipped: generated=false "
                                  "targetPreviewAvailable=true targetPreviewPath=" +
                                  *target.previewPath));
}

TEST_F(MissionUploadTest, TargetWithoutPreviewGetsNone)
{
    seedDevice(kAdbRoot, {});
    overwrite(adb, targetIn(kAdbRoot, {}), pngBytes());
    for (const QString &call : transport.writeCalls())
        EXPECT_FALSE(call.startsWith("pushFile " + kAdbRoot + "/map_preview"))
            << call.toStdString();
    EXPECT_TRUE(logLines.contains("Preview overwrite skipped: generated=true "
                                  "targetPreviewAvailable=false targetPreviewPath=null"));
}

TEST_F(MissionUploadTest, FailedUploadStillRemovesTheStagingFolder)
{
    seedDevice(kAdbRoot, "jpg");
    const Mission target = targetIn(kAdbRoot, "jpg");
    transport.fault = MemoryTransport::Fault::pushFailsWritingNothing;
    const SafeOverwriteResult result = overwrite(adb, target, std::nullopt);
    EXPECT_EQ(result.status, SafeOverwriteResult::Status::restored);
    EXPECT_TRUE(stagingFolders().isEmpty());
}

TEST_F(MissionUploadTest, PreviewIsRenderedFromTheLocalMissionFile)
{
    localKmz = velto::test::writeFile(temp.filePath("spiral.kmz"),
                                      velto::test::makeKmz(velto::test::syntheticWaylines(6)));
    seedDevice(kIosRoot, "png");
    const Mission target = targetIn(kIosRoot, "png");
    MissionService service(transport, roots, {}, MissionServiceHooks{});
    runTask(overwriteMissionSafely(service, request(ios, target, &renderMissionPreviewPng), {}));
    const QImage preview = QImage::fromData(transport.bytesOf(*target.previewPath), "PNG");
    EXPECT_EQ(preview.size(), QSize(1200, 900));
}

TEST_F(MissionUploadTest, AdbKmzGoesToTheUuidNamedFileOfTheMissionFolder)
{
    Mission target = targetIn(kAdbRoot, {});
    target.kmzPath = kAdbRoot + "/" + kUuid + "/renamed.kmz";
    transport.addFile(target.kmzPath, "old");
    MissionService service(transport, roots, {}, MissionServiceHooks{});
    runTask(service.uploadMissionKmz(adb, localKmz, target, false));
    EXPECT_EQ(transport.writeCalls(), QStringList{"pushFile " + missionKmzPathIn(kAdbRoot, kUuid)});
    transport.calls.clear();
    runTask(service.uploadMissionKmz(mtp, localKmz, target, false));
    EXPECT_EQ(transport.writeCalls(), QStringList{"pushFile " + target.kmzPath});
}

TEST_F(MissionUploadTest, TempPreviewCacheIsOnlyClearedOnAdb)
{
    MissionService service(transport, roots, {}, MissionServiceHooks{});
    const Mission target = targetIn(kAdbRoot, "jpg");
    runTask(service.invalidateWaypointPreviewTempCache(mtp, target));
    runTask(service.invalidateWaypointPreviewTempCache(ios, target));
    EXPECT_TRUE(transport.calls.isEmpty());
    runTask(service.invalidateWaypointPreviewTempCache(adb, target));
    EXPECT_EQ(transport.calls,
              QStringList{"deleteFile " + kAdbRoot + "/map_preview/temp/temp.jpg"});
}

} // namespace
