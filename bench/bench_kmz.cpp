// Speed of the KMZ readers and the preview renderer. Each ratio is measured inside one
// benchmark, both sides timed alternately on the same input in processor time of the
// running thread. Figures are recorded in bench/README.md.

#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_text.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "core/kmz/preview_canvas.h"
#include "core/kmz/preview_renderer.h"
#include "core/kmz/rgb_image.h"
#include "core/kmz/wpml_route.h"
#include "kmz_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>

using namespace velto;

// Processor time of this thread: the other jobs on a shared machine do not count, so both
// sides of a ratio are measured alike however busy the machine is.
struct Clock {
    using duration = std::chrono::nanoseconds;
    static duration now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};

namespace {

const QByteArray &fixture(int waypoints)
{
    static QHash<int, QByteArray> fixtures;
    if (!fixtures.contains(waypoints))
        fixtures.insert(waypoints, test::makeKmz(test::syntheticWaylines(waypoints)));
    return fixtures[waypoints];
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// A local folder of 500 missions of 200 waypoints each, read and inspected file by file,
// as the local library scan does.
void BM_FolderScan(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray &kmz = fixture(200);
    for (int i = 0; i < 500; ++i) {
        QFile file(dir.filePath(QStringLiteral("mission_%1.kmz").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(kmz);
    }
    for (auto _ : state) {
        int missions = 0;
        for (const QFileInfo &info : QDir(dir.path()).entryInfoList({"*.kmz"}, QDir::Files)) {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            if (KmzWaypointParser::inspect(file.readAll()).hasWaylinesWpml)
                ++missions;
        }
        benchmark::DoNotOptimize(missions);
    }
    state.SetItemsProcessed(state.iterations() * 500);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
// First, so the peak memory is the scan's own and not the renderer's.
BENCHMARK(BM_FolderScan)->Unit(benchmark::kMillisecond);

// What inspect cannot avoid: open the archive, find the entry, inflate it.
qsizetype inflateWaylines(const QByteArray &kmz)
{
    const auto archive = detail::KmzArchive::open(kmz);
    const std::optional<std::uint64_t> entry = detail::findWaylinesWpmlFile(*archive);
    return archive->readEntry(*entry)->size();
}

// Both sides alternate on the same input, so machine load skews neither.
void measureInspectVersusInflate(benchmark::State &state, const QByteArray &kmz)
{
    Clock::duration inspectTime{};
    Clock::duration inflateTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(inflateWaylines(kmz));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(KmzWaypointParser::inspect(kmz));
        const auto t2 = Clock::now();
        inflateTime += t1 - t0;
        inspectTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["inflate_us"] = seconds(inflateTime) / n * 1e6;
    state.counters["inspect_us"] = seconds(inspectTime) / n * 1e6;
    state.counters["ratio"] = seconds(inspectTime) / seconds(inflateTime);
}

void BM_InspectVersusInflate(benchmark::State &state)
{
    measureInspectVersusInflate(state, fixture(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_InspectVersusInflate)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same on the largest real mission of the shared corpus (722 waypoints, 1.4 MB of WPML),
// when that corpus is on this machine (VELTO_CORPUS_DIR or ../shared/corpus).
void BM_InspectVersusInflateRealMission(benchmark::State &state)
{
    QString dir = qEnvironmentVariable("VELTO_CORPUS_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(VELTO_SOURCE_DIR "/../shared/corpus");
    QFile file(dir + QStringLiteral("/kmz/360-flight-planner_orbit-722wp.kmz"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("corpus not on this machine");
        return;
    }
    measureInspectVersusInflate(state, file.readAll());
}
BENCHMARK(BM_InspectVersusInflateRealMission)->Unit(benchmark::kMicrosecond);

// The points generatePreviewPng draws, read once.
struct Route {
    QList<MissionWaypointPoint> waypoints;
    QList<MissionPoiPoint> pois;
};

Route routeOf(const QByteArray &kmz)
{
    const auto archive = detail::KmzArchive::open(kmz);
    QByteArray text =
        *detail::readArchiveFileAsString(*archive, *detail::findWaylinesWpmlFile(*archive));
    pugi::xml_document document;
    detail::loadWpmlText(document, text);
    Route route;
    for (const detail::Waypoint &point : detail::parseWaypointsFromWpml(document)) {
        MissionWaypointPoint waypoint;
        waypoint.latitude = point.latitude;
        waypoint.longitude = point.longitude;
        route.waypoints.append(waypoint);
    }
    for (const detail::Poi &point : detail::parsePoisFromWpml(document)) {
        MissionPoiPoint poi;
        poi.latitude = point.latitude;
        poi.longitude = point.longitude;
        route.pois.append(poi);
    }
    return route;
}

void BM_PreviewVersusEncode(benchmark::State &state)
{
    const QByteArray &kmz = fixture(static_cast<int>(state.range(0)));
    const Route route = routeOf(kmz);
    const detail::RgbImage drawn =
        detail::renderPreviewImage(route.waypoints, std::nullopt, route.pois);
    Clock::duration previewTime{};
    Clock::duration encodeTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(detail::encodePng(drawn));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(KmzWaypointParser::generatePreviewPng(kmz, std::nullopt));
        const auto t2 = Clock::now();
        encodeTime += t1 - t0;
        previewTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["encode_ms"] = seconds(encodeTime) / n * 1e3;
    state.counters["preview_ms"] = seconds(previewTime) / n * 1e3;
    state.counters["ratio"] = seconds(previewTime) / seconds(encodeTime);
}
BENCHMARK(BM_PreviewVersusEncode)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// Drawing alone: route, markers and points of interest over the (cached) background.
void BM_DrawRoute(benchmark::State &state)
{
    const Route route = routeOf(fixture(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            detail::renderPreviewImage(route.waypoints, std::nullopt, route.pois));
}
BENCHMARK(BM_DrawRoute)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// A stroke as the renderer paints it (discs of radius 11 one pixel apart), by spans that
// skip what the previous disc covered, against testing every pixel of each disc's box.
void paintNaive(detail::RgbImage &image, long long cx, long long cy, int r)
{
    for (long long y = cy - r; y <= cy + r; ++y) {
        for (long long x = cx - r; x <= cx + r; ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
                (x - cx) * (x - cx) + (y - cy) * (y - cy) < 1LL * r * r) {
                std::uint8_t *p = image.row(static_cast<int>(y)) + x * 3;
                p[0] = 18;
                p[1] = 45;
                p[2] = 12;
            }
        }
    }
}

void BM_StrokeDiscs(benchmark::State &state)
{
    detail::RgbImage image(1200, 900);
    const bool naive = state.range(0) == 0;
    for (auto _ : state) {
        detail::DiscPainter painter(image, {18, 45, 12}, 11);
        for (int i = 0; i < 1000; ++i) {
            const long long x = 100 + i;
            const long long y = 100 + (i * 7) / 10;
            if (naive)
                paintNaive(image, x, y, 11);
            else
                painter.paint(x, y);
        }
    }
    state.SetLabel(naive ? "per-pixel test over the box" : "spans");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StrokeDiscs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
