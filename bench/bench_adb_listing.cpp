// Listing a phone's missions over ADB: 50 missions in DJI Fly's first waypoint root, each
// with a preview, over the fake adb (tests/support/fakes/fake_adb.py) made to wait 30 ms
// per run as a phone's adb round trip does. Counts the adb runs and the wall time of one
// listing, with waypoint counts (the device panel) and without (finding one mission by
// its UUID). VELTO_BENCH_MISSIONS overrides the number of missions, VELTO_BENCH_ADB_DELAY_MS
// the wait per run.

#include "fake_adb_device.h"
#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

const QString kRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");

int missionCount()
{
    const int fromEnv = qEnvironmentVariableIntValue("VELTO_BENCH_MISSIONS");
    return fromEnv > 0 ? fromEnv : 50;
}

QByteArray delayMs()
{
    const QByteArray fromEnv = qgetenv("VELTO_BENCH_ADB_DELAY_MS");
    return fromEnv.isEmpty() ? QByteArrayLiteral("30") : fromEnv;
}

QString uuidFor(int i)
{
    return QStringLiteral("0a1b2c3d-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
}

// One fake phone for every benchmark of the run.
test::FakeAdbDevice &phone()
{
    static test::ScopedEnv delay("FAKE_ADB_DELAY_MS", delayMs());
    static test::FakeAdbDevice device;
    static const bool filled = [] {
        const QByteArray kmz = test::makeKmz(test::syntheticWaylines(20));
        for (int i = 0; i < missionCount(); ++i) {
            const QString uuid = uuidFor(i);
            test::writeFile(device.hostPath(missionKmzPathIn(kRoot, uuid)), kmz);
            test::writeFile(device.hostPath(kRoot + QStringLiteral("/map_preview/") + uuid +
                                            QLatin1Char('/') + uuid + QStringLiteral(".jpg")),
                            QByteArrayLiteral("jpeg"));
        }
        return true;
    }();
    Q_UNUSED(filled);
    return device;
}

void runListing(benchmark::State &state, bool withCounts)
{
    test::FakeAdbDevice &device = phone();
    WaypointRootMemory roots;
    MissionService service(device.transport(), roots, [](const QString &) {});
    for (auto _ : state) {
        device.clearCalls();
        QElapsedTimer timer;
        timer.start();
        const QList<Mission> missions =
            test::runTask(service.loadMissionsForDevice(device.device(), withCounts));
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (missions.size() != missionCount())
            state.SkipWithError("the listing missed missions");
        state.counters["missions"] = static_cast<double>(missions.size());
        state.counters["adbRuns"] = static_cast<double>(device.calls().size());
    }
}

void BM_AdbListingWithCounts(benchmark::State &state)
{
    runListing(state, true);
}
BENCHMARK(BM_AdbListingWithCounts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AdbListingWithoutCounts(benchmark::State &state)
{
    runListing(state, false);
}
BENCHMARK(BM_AdbListingWithoutCounts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What one run of the fake costs beyond the wait (starting Python): the floor of every run.
void BM_OneFakeAdbRun(benchmark::State &state)
{
    test::FakeAdbDevice &device = phone();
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
