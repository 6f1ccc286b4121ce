#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "app/device_missions/waypoint_count_task.h"

#include "app_test_support.h"
#include "memory_transport.h"
#include "test_support.h"

#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"

#include <QFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

#include <memory>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

const QString kCountedRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const Device kRc{QStringLiteral("mtp-fs:/media/rc"), QStringLiteral("RC"), ConnectionType::mtp};

// File reads and the task's waits both hold at gates the test opens.
class GatedReads : public MemoryTransport {
public:
    QFuture<void> gate;
    int waiting = 0;

    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device, QString remotePath) override
    {
        QFuture<void> held = gate;
        ++waiting;
        co_await held;
        --waiting;
        co_return co_await MemoryTransport::readFileBytes(device, remotePath);
    }
};

struct CountFixture {
    GatedReads transport;
    WaypointRootMemory roots;
    MissionService service{transport, roots, [](const QString &) {
                           }};
    DevicePreviewStore previews;
    DeviceMissionsController missions{previews};
    std::unique_ptr<WaypointCountTask> task = std::make_unique<WaypointCountTask>(missions);
    QPromise<void> readGate;
    QPromise<void> delayGate;
    bool transferBusy = false;

    CountFixture()
    {
        readGate.start();
        delayGate.start();
        transport.gate = readGate.future();
        task->setServiceLookup([this](ConnectionType) { return &service; });
        task->setTransferBusy([this] { return transferBusy; });
        task->setDelay([future = delayGate.future()](int) -> QCoro::Task<void> {
            return [](QFuture<void> held) -> QCoro::Task<void> {
                co_await held;
            }(future);
        });
        missions.setSelectedDevice(kRc);
        for (int n = 1; n <= 2; ++n) {
            const QString uuid = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000%1").arg(n);
            const QString kmzPath = missionKmzPathIn(kCountedRoot, uuid);
            const QDateTime modified(QDate(2025, 1, n), QTime(9, 0));
            transport.addFile(kmzPath, missionKmz(3 + n), modified);
            missions.upsertDeviceMission(
                Mission{uuid, kmzPath, std::nullopt, modified, false, std::nullopt}, false);
        }
    }

    ~CountFixture()
    {
        // Reads and waits still held end before the transport goes.
        readGate.finish();
        delayGate.finish();
        EXPECT_TRUE(QTest::qWaitFor([this] { return transport.waiting == 0; }, 5000));
    }

    int counted() const
    {
        int total = 0;
        for (const Mission &mission : missions.missions())
            total += mission.waypointCount.has_value();
        return total;
    }
};

} // namespace

TEST(WaypointCountTask, CountsTheMissionsTheListingLeftOut)
{
    CountFixture f;
    QCoro::Task<void> loop = f.task->runMissionWaypointBackground(kRc, f.task->generation());
    EXPECT_EQ(f.transport.waiting, 2);
    f.readGate.finish();
    // The batch is delivered, then the loop rests before looking for more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.counted() == 2; }, 5000));
    f.delayGate.finish();
    EXPECT_TRUE(QTest::qWaitFor([&] { return loop.isReady(); }, 5000));
}

// The owner goes while the loop waits for the device or for a transfer to end: the loop
// ends then and there, and a count read afterwards reaches no mission.
TEST(WaypointCountTask, DestroyingTheOwnerEndsTheLoopAndDeliversNothingLater)
{
    for (const bool transferRuns : {false, true}) {
        SCOPED_TRACE(transferRuns);
        CountFixture f;
        f.transferBusy = transferRuns;
        QCoro::Task<void> loop = f.task->runMissionWaypointBackground(kRc, f.task->generation());
        EXPECT_EQ(f.transport.waiting, transferRuns ? 0 : 2);
        ASSERT_FALSE(loop.isReady());
        QSignalSpy changes(&f.missions, &DeviceMissionsController::missionsChanged);

        f.task.reset();
        EXPECT_TRUE(loop.isReady());

        f.readGate.finish();
        f.delayGate.finish();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.transport.waiting == 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(changes.size(), 0);
        EXPECT_EQ(f.counted(), 0);
    }
}
