// The use cases the command line and the window share: finding a device across the
// transports, and saving a device mission into a local folder.
#include "memory_transport.h"
#include "qt_printers.h"

#include "core/errors.h"
#include "missions/device_directory.h"
#include "missions/mission_download.h"
#include "missions/waypoint_root_memory.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::MemoryTransport;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

// Runs device lookup and mission saving against in-memory transports, so each failure can be
// staged exactly. The lookup test registers one transport per connection kind and checks both the
// hit and the errors gathered on the way. The download tests put a MissionService over a single
// transport, then look at the local folder for what was kept, numbered or left out. Two transport
// variants override one call each to make it fail. The operations are coroutines, and runTask
// drives them to a result or passes on their exception.
const QString kWaypointRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");
const QString kListedUuid = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000a");

struct UnreachableTransport : MemoryTransport {
    QCoro::Task<QList<Device>> getConnectedDevices() override
    {
        throw StateError(QStringLiteral("mtp_courier not found"));
        // Never reached, but a co_return in the body is what makes this function a coroutine. The
        // exception is therefore kept in the task and appears when the task is awaited, as with a
        // real transport.
        co_return {};
    }
};

// A pull that writes half the file, then fails, as a cut cable leaves it.
struct HalfPullTransport : MemoryTransport {
    QCoro::Task<void> pullFile(Device, QString localPath, QString remotePath) override
    {
        // The bytes must be on disk before the throw: of "whole mission" the local file gets
        // "who", which the caller then has to clear away.
        writeFile(localPath, bytesOf(remotePath).left(3));
        throw RemoteFileError(QStringLiteral("device went away"), remotePath);
        co_return;
    }
};

} // namespace

TEST(DeviceDirectory, FindsTheDeviceOnAnyKindAndNamesTheKindsThatCouldNotBeAsked)
{
    TransportRegistry registry;
    auto adb = std::make_unique<MemoryTransport>();
    adb->devices << Device{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb};
    registry.add(ConnectionType::adb, std::move(adb));
    registry.add(ConnectionType::mtp, std::make_unique<UnreachableTransport>());
    auto ios = std::make_unique<MemoryTransport>();
    ios->devices << Device{QStringLiteral("00008101-000A"), QStringLiteral("iPhone"),
                           ConnectionType::iosAfc};
    registry.add(ConnectionType::iosAfc, std::move(ios));
    DeviceDirectory directory(registry);

    // The id belongs to the iOS transport while the MTP one throws, so one broken kind must not
    // stop the search. Its error is still reported beside the hit.
    const DeviceLookup found = runTask(directory.findDevice(QStringLiteral("00008101-000A")));
    ASSERT_TRUE(found.device.has_value());
    EXPECT_EQ(found.device->connectionType, ConnectionType::iosAfc);
    EXPECT_EQ(found.failures.size(), 1);

    const DeviceLookup missing = runTask(directory.findDevice(QStringLiteral("SER2")));
    EXPECT_FALSE(missing.device.has_value());
    ASSERT_EQ(missing.failures.size(), 1);
    // Only the end of the message is fixed here; the text before the colon tells which kind
    // failed.
    EXPECT_TRUE(missing.failures[0].endsWith(QStringLiteral(": mtp_courier not found")))
        << missing.failures[0].toStdString();

    WaypointRootMemory roots;
    EXPECT_NE(directory.missionServiceFor(*found.device, roots, {}), nullptr);
    TransportRegistry empty;
    // A kind without a registered transport raises StateError instead of giving a null service.
    EXPECT_THROW(DeviceDirectory(empty).missionServiceFor(*found.device, roots, {}), StateError);
}

TEST(MissionDownload, SavesUnderAFreeNameAndLeavesNoHalfFileBehind)
{
    WaypointRootMemory roots;
    HalfPullTransport device;
    device.addFile(missionKmzPathIn(kWaypointRoot, kListedUuid), "whole mission",
                   QDateTime::currentDateTime());
    const Device phone{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb};
    MissionService service(device, roots, {}, MissionServiceHooks{});
    // The lookup ignores case: the id is asked for in capitals, and the mission found carries the
    // lower-case spelling used on the device.
    const std::optional<Mission> mission =
        runTask(findListedMission(service, phone, kListedUuid.toUpper()));
    ASSERT_TRUE(mission.has_value());
    EXPECT_EQ(mission->uuid, kListedUuid);
    EXPECT_EQ(runTask(findListedMission(service, phone, QStringLiteral("nope"))), std::nullopt);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("new/sub"));
    writeFile(folder + "/" + kListedUuid + ".kmz", "a mission saved before");
    // The name is already taken and the pull breaks off. Afterwards the folder must list just the
    // earlier file, with neither a " (1)" copy nor a fragment.
    EXPECT_THROW(runTask(downloadMissionInto(service, phone, *mission, folder)), RemoteFileError);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{kListedUuid + ".kmz"});
    EXPECT_EQ(readFile(folder + "/" + kListedUuid + ".kmz"), "a mission saved before");

    MemoryTransport good;
    good.addFile(missionKmzPathIn(kWaypointRoot, kListedUuid), "whole mission");
    MissionService goodService(good, roots, {}, MissionServiceHooks{});
    const QString saved = runTask(downloadMissionInto(goodService, phone, *mission, folder));
    EXPECT_EQ(saved, folder + "/" + kListedUuid + " (1).kmz");
    EXPECT_EQ(readFile(saved), "whole mission");
}

TEST(MissionDownload, PreviewIsNamedByItsContentAndNeedsAPreview)
{
    EXPECT_EQ(previewFileExtension(QByteArray("\x89PNG\r\n\x1a\n....", 12)), "png");
    EXPECT_EQ(previewFileExtension(QByteArray("\xff\xd8\xff\xe0", 4)), "jpg");
    // Four bytes are just half of the eight-byte PNG signature, so this falls back to "jpg".
    EXPECT_EQ(previewFileExtension(QByteArray("\x89PNG", 4)), "jpg");

    MemoryTransport device;
    const QString previewPath =
        kWaypointRoot + "/map_preview/" + kListedUuid + "/" + kListedUuid + ".jpg";
    // The device path ends in .jpg but the content starts with the PNG signature, so the saved
    // name below ends in .png.
    device.addFile(previewPath, QByteArray("\x89PNG\r\n\x1a\nrest", 12));
    const Device phone{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb};
    WaypointRootMemory roots;
    MissionService service(device, roots, {}, MissionServiceHooks{});
    Mission mission;
    mission.uuid = kListedUuid;
    mission.kmzPath = missionKmzPathIn(kWaypointRoot, kListedUuid);
    QTemporaryDir dir;
    EXPECT_THROW(runTask(savePreviewInto(service, phone, mission, dir.path())), StateError);

    mission.previewPath = previewPath;
    mission.hasPreview = true;
    const QString saved = runTask(savePreviewInto(service, phone, mission, dir.path()));
    EXPECT_EQ(saved, dir.filePath(kListedUuid + "_preview.png"));
    EXPECT_EQ(readFile(saved).size(), 12);
}
