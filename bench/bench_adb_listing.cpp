// A phone's missions over ADB, from the phone's appearance to its full list with waypoint
// counts in the device missions controller, over the fake adb
// (tests/support/fakes/fake_adb.py) made to wait 30 ms per run as a phone's adb round trip
// does. Phones of 1, 50 and 500 missions of 12 to 200 waypoints, each with a preview.
// Counts the adb runs, the time to the first rows and to the full list, and the process's
// peak memory. VELTO_BENCH_ADB_DELAY_MS changes the wait per run.

#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "fake_adb_device.h"
#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "test_support.h"
#include "transports/adb/adb_devices_parser.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <map>
#include <memory>

using namespace velto;

namespace {

const QString kRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");

QByteArray delayMs()
{
    const QByteArray fromEnv = qgetenv("VELTO_BENCH_ADB_DELAY_MS");
    return fromEnv.isEmpty() ? QByteArrayLiteral("30") : fromEnv;
}

QString uuidFor(int i)
{
    return QStringLiteral("0a1b2c3d-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One fake phone per size, kept for the run: a DJI RC with a name and `count` missions.
test::FakeAdbDevice &phone(int count)
{
    static test::ScopedEnv delay("FAKE_ADB_DELAY_MS", delayMs());
    static std::map<int, std::unique_ptr<test::FakeAdbDevice>> phones;
    std::unique_ptr<test::FakeAdbDevice> &slot = phones[count];
    if (slot)
        return *slot;
    slot = std::make_unique<test::FakeAdbDevice>();
    test::FakeAdbDevice &device = *slot;
    device.setListing(QStringLiteral("SER1 device usb:1-1 product:rc model:RC_2 device:rc"));
    // Like a DJI RC, it answers only the last of the name commands.
    device.answer(QStringLiteral("SER1"), adb::friendlyNameCommands().last(),
                  QStringLiteral("Pilot's RC\n"));
    for (int i = 0; i < count; ++i) {
        const QString uuid = uuidFor(i);
        const int waypoints = 12 + (i * 37) % 189;
        test::writeFile(device.hostPath(missionKmzPathIn(kRoot, uuid)),
                        test::makeKmz(test::syntheticWaylines(waypoints)));
        test::writeFile(device.hostPath(kRoot + QStringLiteral("/map_preview/") + uuid +
                                        QLatin1Char('/') + uuid + QStringLiteral(".jpg")),
                        QByteArrayLiteral("jpeg"));
    }
    return device;
}

bool allCounted(const QList<Mission> &missions, int expected)
{
    if (missions.size() != expected)
        return false;
    for (const Mission &mission : missions) {
        if (!mission.waypointCount)
            return false;
    }
    return true;
}

// The device listing (devices, name), then the panel's load as the window starts it.
void BM_PhoneToFullList(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    test::FakeAdbDevice &device = phone(count);
    for (auto _ : state) {
        WaypointRootMemory roots;
        MissionService service(device.transport(), roots, [](const QString &) {});
        app::DevicePreviewStore previews;
        app::DeviceMissionsController controller(previews);
        controller.setServiceLookup([&service](ConnectionType) { return &service; });
        qint64 firstRowsMs = -1;
        QElapsedTimer timer;
        QObject::connect(&controller, &app::DeviceMissionsController::missionsChanged, [&] {
            if (firstRowsMs < 0 && !controller.missions().isEmpty())
                firstRowsMs = timer.elapsed();
        });
        device.clearCalls();
        timer.start();
        const QList<Device> devices = test::runTask(device.transport().getConnectedDevices());
        if (devices.size() != 1) {
            state.SkipWithError("the phone was not listed");
            return;
        }
        controller.setSelectedDevice(devices.first());
        test::runTask(controller.loadMissionsForSelectedDevice(false));
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!allCounted(controller.missions(), count))
            state.SkipWithError("the list missed missions or counts");
        state.counters["adbRuns"] = static_cast<double>(device.calls().size());
        state.counters["firstRowsMs"] = static_cast<double>(firstRowsMs);
        state.counters["peakMiB"] = peakResidentMiB();
    }
}
BENCHMARK(BM_PhoneToFullList)
    ->Arg(1)
    ->Arg(50)
    ->Arg(500)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What finding one mission by its UUID lists: no file is read.
void BM_AdbListingWithoutCounts(benchmark::State &state)
{
    test::FakeAdbDevice &device = phone(50);
    WaypointRootMemory roots;
    MissionService service(device.transport(), roots, [](const QString &) {});
    for (auto _ : state) {
        device.clearCalls();
        QElapsedTimer timer;
        timer.start();
        const QList<Mission> missions =
            test::runTask(service.loadMissionsForDevice(device.device(), false));
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (missions.size() != 50)
            state.SkipWithError("the listing missed missions");
        state.counters["adbRuns"] = static_cast<double>(device.calls().size());
    }
}
BENCHMARK(BM_AdbListingWithoutCounts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What one run of the fake costs beyond the wait (starting Python): the floor of every run.
void BM_OneFakeAdbRun(benchmark::State &state)
{
    test::FakeAdbDevice &device = phone(1);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        test::runTask(device.transport().fileExists(device.device(), kRoot));
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OneFakeAdbRun)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The preview store decodes pictures: a GUI application, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
