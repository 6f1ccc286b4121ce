#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "app/mission_lists/preview_cache_keys.h"

#include "app_test_support.h"
#include "memory_transport.h"
#include "test_support.h"

#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"

#include <QFileInfo>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

const QString kRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");

QString uuid(int n)
{
    return QStringLiteral("0a1b2c3d-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// A device whose folder listings wait for a gate while one is set for the device, and whose
// file reads answer nothing the first `emptyReads` times.
class GatedTransport : public MemoryTransport {
public:
    QHash<QString, QFuture<void>> gates;
    int emptyReads = 0;
    int reads = 0;
    // Operations held at a gate.
    int waiting = 0;

    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override
    {
        if (gates.contains(device.id)) {
            QFuture<void> gate = gates.value(device.id);
            ++waiting;
            co_await gate;
            --waiting;
        }
        co_return co_await MemoryTransport::listDirectories(device, remotePath);
    }
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override
    {
        if (gates.contains(device.id)) {
            QFuture<void> gate = gates.value(device.id);
            ++waiting;
            co_await gate;
            --waiting;
        }
        co_return co_await MemoryTransport::directoryExists(device, remotePath);
    }
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device, QString remotePath) override
    {
        ++reads;
        if (emptyReads > 0) {
            --emptyReads;
            co_return std::nullopt;
        }
        co_return co_await MemoryTransport::readFileBytes(device, remotePath);
    }
};

struct DeviceFixture {
    GatedTransport transport;
    WaypointRootMemory roots;
    MissionService service{transport, roots, [](const QString &) {
                           }};
    QTemporaryDir cache;
    DevicePreviewStore previews;
    DeviceMissionsController controller{previews};
    LogRecorder log{&controller};
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    QList<int> delays;

    DeviceFixture()
    {
        previews.setAppVersion(QStringLiteral("2.0.0+3"));
        previews.setCacheFolder(cache.path());
        previews.setClock([this] { return now; });
        previews.setDelay([this](int ms) -> QCoro::Task<void> {
            delays.append(ms);
            co_return;
        });
        controller.setServiceLookup([this](ConnectionType) { return &service; });
    }

    Mission addMission(const Device &, int n, const QDateTime &modified,
                       const QByteArray &preview = "jpeg")
    {
        transport.addFile(missionKmzPathIn(kRoot, uuid(n)), "kmz", modified);
        const QString previewPath = kRoot + "/map_preview/" + uuid(n) + "/" + uuid(n) + ".jpg";
        transport.addFile(previewPath, preview, modified);
        return Mission{uuid(n),     missionKmzPathIn(kRoot, uuid(n)), previewPath, modified, true,
                       std::nullopt};
    }
    void load(const Device &device, bool force = false)
    {
        controller.setSelectedDevice(device);
        runTask(controller.loadMissionsForSelectedDevice(force));
    }
    Preview thumbnail(const Mission &mission)
    {
        QFuture<Preview> future = controller.loadPreview(mission);
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 5000));
        return future.result();
    }
    bool settled(const Device &device, const Mission &mission)
    {
        return QTest::qWaitFor(
            [&] { return !previews.isRefreshing(previews.keyOf(device, mission)); }, 5000);
    }
};

const Device kPhoneA{QStringLiteral("A"), QStringLiteral("Phone A"), ConnectionType::adb};
const Device kPhoneB{QStringLiteral("B"), QStringLiteral("Phone B"), ConnectionType::adb};
const Device kGenericMtp{QStringLiteral("mtp-fs:/media/rc"), QStringLiteral("RC (generic)"),
                         ConnectionType::mtp};

} // namespace

TEST(DeviceMissionsController, AStaleLoadDropsItsResultAndAnIdenticalRequestIsIgnored)
{
    DeviceFixture f;
    f.addMission(kPhoneA, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    QPromise<void> gate;
    gate.start();
    f.transport.gates.insert(kPhoneA.id, gate.future());
    f.controller.setSelectedDevice(kPhoneA);
    bool aDone = false;
    QCoro::connect(f.controller.loadMissionsForSelectedDevice(), &f.controller,
                   [&] { aDone = true; });
    QCoro::connect(f.controller.loadMissionsForSelectedDevice(), &f.controller, [] {});
    EXPECT_EQ(f.controller.loadGeneration(), 1);
    EXPECT_EQ(f.controller.loadKey(), QStringLiteral("adb:A"));

    // Device B is selected while A's listing hangs; B has no missions of A's.
    f.transport.gates.remove(kPhoneB.id);
    f.load(kPhoneB);
    EXPECT_EQ(f.controller.loadGeneration(), 2);
    EXPECT_FALSE(f.controller.isLoading());
    gate.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aDone; }, 5000));
    // Both devices share the in-memory folder; what matters is that A's result never lands.
    EXPECT_EQ(f.log.count(QStringLiteral("Missions found: ")), 1);
    EXPECT_EQ(f.log.count(QStringLiteral("Scanning DJI waypoint missions on A...")), 1);
    EXPECT_FALSE(f.controller.isLoading());
}

TEST(DeviceMissionsController, MtpListingTimesOutAndAsksForTheModeHint)
{
    DeviceFixture f;
    f.controller.setMtpLoadTimeoutMs(10);
    QPromise<void> never;
    never.start();
    f.transport.gates.insert(kGenericMtp.id, never.future());
    QSignalSpy hints(&f.controller, &DeviceMissionsController::mtpModeHintRequested);
    QSignalSpy starts(&f.controller, &DeviceMissionsController::waypointTaskStartRequested);
    f.load(kGenericMtp);
    EXPECT_EQ(f.log.count(QStringLiteral("Mission scan timeout on Windows MTP (45s).")), 1);
    EXPECT_EQ(hints.size(), 1);
    EXPECT_EQ(starts.size(), 0);
    EXPECT_FALSE(f.controller.isLoading());
    // The abandoned listing still ends (and touches the transport): let it, before the
    // fixture goes.
    never.finish();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.transport.waiting == 0; }, 5000));
}

TEST(DeviceMissionsController, GenericMtpLabelIsPromotedOnceMissionsAreRead)
{
    EXPECT_EQ(DeviceMissionsController::promotedGenericMtpDevice(kGenericMtp)->name,
              QStringLiteral("RC"));
    EXPECT_FALSE(DeviceMissionsController::promotedGenericMtpDevice(kPhoneA));
    Device adbGeneric = kPhoneA;
    adbGeneric.name = QStringLiteral("X (generic)");
    EXPECT_FALSE(DeviceMissionsController::promotedGenericMtpDevice(adbGeneric));

    DeviceFixture f;
    f.addMission(kGenericMtp, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    QSignalSpy promoted(&f.controller, &DeviceMissionsController::deviceLabelPromoted);
    f.load(kGenericMtp);
    ASSERT_EQ(f.controller.missions().size(), 1);
    ASSERT_EQ(promoted.size(), 1);
    EXPECT_EQ(promoted.first().first().value<Device>().name, QStringLiteral("RC"));
    EXPECT_EQ(f.controller.selectedDevice()->name, QStringLiteral("RC"));
}

TEST(DeviceMissionsController, AnUnreadableMtpDeviceIsNotLoaded)
{
    DeviceFixture f;
    f.controller.setReadabilityLookup(
        [](const Device &) { return QStringLiteral("djiRcUnsupported"); });
    f.load(kGenericMtp);
    EXPECT_EQ(f.controller.loadGeneration(), 0);
    EXPECT_EQ(f.log.lines.size(), 2);
    EXPECT_EQ(f.controller.emptyMessage(), QStringLiteral("Connect a device to view missions."));
}

TEST(DevicePreviewStore, MtpReadsAreRetriedWithShortWaits)
{
    DeviceFixture f;
    const Mission mission =
        f.addMission(kGenericMtp, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)), "jpeg-bytes");
    f.controller.setSelectedDevice(kGenericMtp);
    f.transport.emptyReads = 2;
    EXPECT_EQ(f.thumbnail(mission), Preview(QByteArray("jpeg-bytes")));
    EXPECT_EQ(f.transport.reads, 3);
    EXPECT_EQ(f.delays, (QList<int>{180, 360}));

    // ADB reads once.
    DeviceFixture g;
    const Mission adbMission = g.addMission(kPhoneA, 2, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    g.controller.setSelectedDevice(kPhoneA);
    g.transport.emptyReads = 5;
    EXPECT_FALSE(g.thumbnail(adbMission));
    EXPECT_EQ(g.transport.reads, 1);
}

TEST(DevicePreviewStore, AFinishedLoadIsKeptSoLookingAgainReadsNothing)
{
    DeviceFixture f;
    const Mission mission =
        f.addMission(kPhoneA, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)), "v1");
    f.controller.setSelectedDevice(kPhoneA);
    EXPECT_EQ(f.thumbnail(mission), Preview(QByteArray("v1")));
    EXPECT_EQ(f.transport.reads, 1);

    // The confirmation and the details dialog look again: the kept load answers.
    f.transport.addFile(*mission.previewPath, "v2", mission.modifiedAt);
    EXPECT_EQ(f.thumbnail(mission), Preview(QByteArray("v1")));
    ASSERT_TRUE(f.settled(kPhoneA, mission));
    EXPECT_EQ(f.transport.reads, 1);

    // The refresh button forces a read; new bytes replace the kept load.
    QSignalSpy refreshed(&f.controller, &DeviceMissionsController::previewsChanged);
    EXPECT_EQ(f.previews.triggerForcedLazyPreviewRefresh(kPhoneA, {mission}), 1);
    ASSERT_TRUE(f.settled(kPhoneA, mission));
    EXPECT_EQ(f.transport.reads, 2);
    EXPECT_EQ(refreshed.size(), 1);
    EXPECT_EQ(f.log.count("Preview cache refreshed from device for " + uuid(1) + "."), 1);
    EXPECT_EQ(
        f.log.count(QStringLiteral("Forced lazy preview refresh scheduled for 1 mission(s).")), 1);
    // From memory; its lazy refresh waits 8 s after the forced one.
    EXPECT_EQ(f.thumbnail(mission), Preview(QByteArray("v2")));
    ASSERT_TRUE(f.settled(kPhoneA, mission));
    EXPECT_EQ(f.transport.reads, 2);
}

TEST(DevicePreviewStore, KeptLoadsAreBoundedByTheMemoryBudget)
{
    DeviceFixture f;
    const QDateTime when(QDate(2025, 1, 1), QTime(9, 0));
    const Mission one = f.addMission(kPhoneA, 1, when, "aaaa");
    const Mission two = f.addMission(kPhoneA, 2, when, "bbbb");
    f.previews.setCacheFolder(std::nullopt);
    f.previews.setMemoryBudgetBytes(6);
    f.controller.setSelectedDevice(kPhoneA);
    EXPECT_EQ(f.thumbnail(one), Preview(QByteArray("aaaa")));
    EXPECT_EQ(f.thumbnail(two), Preview(QByteArray("bbbb")));
    EXPECT_EQ(f.transport.reads, 2);
    EXPECT_LE(f.previews.memoryUsedBytes(), 6);

    // One's bytes made room for two's: its load went with them and one is read again.
    EXPECT_EQ(f.thumbnail(one), Preview(QByteArray("aaaa")));
    EXPECT_EQ(f.transport.reads, 3);
}

TEST(DevicePreviewStore, DiskCopyServesTheNextRunAndStaleKeysAreDropped)
{
    DeviceFixture f;
    const Mission one = f.addMission(kPhoneA, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)), "one");
    const Mission two = f.addMission(kPhoneA, 2, QDateTime(QDate(2025, 1, 2), QTime(9, 0)), "two");
    f.load(kPhoneA);
    ASSERT_EQ(f.controller.missions().size(), 2);
    EXPECT_EQ(f.thumbnail(one), Preview(QByteArray("one")));
    EXPECT_EQ(f.thumbnail(two), Preview(QByteArray("two")));
    const QString keyTwo = f.previews.keyOf(kPhoneA, two);
    const QString diskTwo = devicePreviewDiskFile(f.cache.path(), keyTwo);
    EXPECT_TRUE(QFileInfo::exists(diskTwo));

    // Another device's entry survives A's reload.
    f.controller.setSelectedDevice(kPhoneB);
    EXPECT_EQ(f.thumbnail(one), Preview(QByteArray("one")));
    const QString keyOnB = f.previews.keyOf(kPhoneB, one);

    // Mission two's date changes: its old key leaves memory at the next load of A.
    f.transport.addFile(two.kmzPath, "kmz", QDateTime(QDate(2025, 2, 1), QTime(9, 0)));
    f.load(kPhoneA);
    EXPECT_FALSE(f.previews.cachedPreview(keyTwo).has_value());
    EXPECT_TRUE(f.previews.cachedPreview(f.previews.keyOf(kPhoneA, one)).has_value());
    EXPECT_TRUE(f.previews.cachedPreview(keyOnB).has_value());

    // A new run finds one's picture on disk; an overwrite invalidates it there too.
    DevicePreviewStore nextRun;
    nextRun.setAppVersion(QStringLiteral("2.0.0+3"));
    nextRun.setCacheFolder(f.cache.path());
    nextRun.setServiceLookup([&f](ConnectionType) { return &f.service; });
    const int readsBefore = f.transport.reads;
    EXPECT_EQ(awaitPreview(nextRun.loadPreview(kPhoneA, one)), Preview(QByteArray("one")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !nextRun.isRefreshing(nextRun.keyOf(kPhoneA, one)); }, 5000));
    EXPECT_EQ(f.transport.reads, readsBefore + 1); // the lazy refresh only
    const QString diskOne = devicePreviewDiskFile(f.cache.path(), nextRun.keyOf(kPhoneA, one));
    nextRun.invalidateMission(kPhoneA, one);
    EXPECT_FALSE(nextRun.cachedPreview(nextRun.keyOf(kPhoneA, one)).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(diskOne); }, 5000));
}

TEST(DevicePreviewStore, ATransportErrorFailsTheSharedLoad)
{
    DeviceFixture f;
    const Mission mission = f.addMission(kPhoneA, 1, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    f.transport.failingPaths.insert(*mission.previewPath);
    f.controller.setSelectedDevice(kPhoneA);
    QFuture<Preview> first = f.controller.loadPreview(mission);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isFinished(); }, 5000));
    QFuture<Preview> again = f.controller.loadPreview(mission);
    EXPECT_TRUE(again.isFinished());
    EXPECT_ANY_THROW(again.result());
    EXPECT_EQ(f.transport.reads, 1);
}
