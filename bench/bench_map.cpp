// The details map: frame time of a full repaint and the time to open the dialog, with the
// largest real mission of the shared corpus (722 waypoints) when it is on this machine.
//
//   cmake --build build --target bench_map && build/bench/bench_map

#include "app/details/mission_map_preparation.h"
#include "app/details/tile_source.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "local_tile_server.h"
#include "ui/map/map_view.h"
#include "ui/mission_details_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <optional>

using namespace velto;

namespace {

constexpr QSize kMapSize(1164, 660); // the map inside the 1220 x 860 dialog

std::optional<QByteArray> corpusMission()
{
    QString dir = qEnvironmentVariable("VELTO_CORPUS_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(VELTO_SOURCE_DIR "/../shared/corpus");
    if (!QDir(dir).exists())
        dir = QStringLiteral("/work/shared/corpus");
    QFile file(QDir(dir).filePath(QStringLiteral("kmz/360-flight-planner_orbit-722wp.kmz")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Repaints of the map over loaded tiles. First arg: 0 = the fitted zoom, 1 = zoom 19.
// Second arg: 0 = the route and pin layer reused (a pan, a tile arriving), 1 = drawn anew
// (the first frame at a new zoom). Third arg: 1 = without the pins (the route's share).
void BM_MapRepaint(benchmark::State &state)
{
    const std::optional<QByteArray> kmz = corpusMission();
    if (!kmz) {
        state.SkipWithError("corpus not on this machine");
        return;
    }
    const MissionDetailsData data = *KmzMissionDetailsParser::parse(*kmz);
    PreparedMissionMap prepared = prepareMissionMap(data, std::nullopt, 1);

    test::LocalTileServer server;
    QTemporaryDir cache;
    app::TileSource tiles({server.urlTemplate(), cache.path()});
    MapView map;
    map.resize(kMapSize);
    map.setRoute(prepared.content.route);
    if (state.range(2) == 0)
        map.setMarkers(std::move(prepared.markers));
    map.setTileSource(&tiles);
    map.show();
    if (!QTest::qWaitFor([&] { return map.isReady(); }, 5000)) {
        state.SkipWithError("the map never became ready");
        return;
    }
    map.fitBounds(prepared.content.frame, prepared.labelRoom + QMarginsF(10, 10, 10, 10));
    if (state.range(0) == 1)
        map.moveCamera({map.camera().center, 19});
    if (!QTest::qWaitFor([&] { return tiles.requestsStarted() > 0 && tiles.inFlight() == 0; },
                         20000)) {
        state.SkipWithError("the tiles never arrived");
        return;
    }

    QImage frame(kMapSize, QImage::Format_ARGB32_Premultiplied);
    const bool fresh = state.range(1) == 1;
    for (auto _ : state) {
        if (fresh)
            map.invalidateOverlay();
        QPainter painter(&frame);
        map.paintMap(painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["zoom"] = map.camera().zoom;
    state.counters["route_points"] = double(prepared.content.route.size());
}
BENCHMARK(BM_MapRepaint)->ArgsProduct({{0, 1}, {0, 1}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapRepaint)->ArgsProduct({{0, 1}, {1}, {1}})->Unit(benchmark::kMillisecond);

// Parse, sample, render the pins, build and show the dialog and frame the mission, with
// no tile service reachable.
void BM_OpenDialog(benchmark::State &state)
{
    const std::optional<QByteArray> kmz = corpusMission();
    if (!kmz) {
        state.SkipWithError("corpus not on this machine");
        return;
    }
    QTemporaryDir cache;
    MissionDetailsDialogOptions options;
    options.tiles.urlTemplate = QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png");
    options.tiles.cacheDir = cache.path();
    for (auto _ : state) {
        const MissionDetailsData data = *KmzMissionDetailsParser::parse(*kmz);
        PreparedMissionMap prepared = prepareMissionMap(data, std::nullopt, 1);
        MissionDetailsDialog dialog({std::nullopt, "m", "now", "/m.kmz", data}, nullptr,
                                    std::move(prepared), options);
        dialog.show();
        if (!QTest::qWaitFor([&] { return dialog.state()->didFitBounds(); }, 5000)) {
            state.SkipWithError("the dialog never framed the route");
            break;
        }
    }
}
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);

// The parts of opening: parsing alone, and sampling with the pins.
void BM_OpenParts(benchmark::State &state)
{
    const std::optional<QByteArray> kmz = corpusMission();
    if (!kmz) {
        state.SkipWithError("corpus not on this machine");
        return;
    }
    const MissionDetailsData data = *KmzMissionDetailsParser::parse(*kmz);
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(KmzMissionDetailsParser::parse(*kmz));
        else
            benchmark::DoNotOptimize(prepareMissionMap(data, std::nullopt, 1));
    }
}
BENCHMARK(BM_OpenParts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
