// The local mission library on a folder of 500 generated missions (200 waypoints each):
// from choosing the folder to a filled list, to the first screen of thumbnails, to every
// preview rendered; meanwhile the worst lateness of a 10 ms timer on the GUI thread, and the
// process's peak and final resident memory. A second pass reads the previews back from the
// disk cache. VELTO_BENCH_MISSIONS overrides the number of missions.

#include "app/library/local_library.h"
#include "app/library/local_mission_list_model.h"
#include "app/library/local_preview_store.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "kmz_fixtures.h"
#include "platform/error_hooks.h"
#include "scripted_user_prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

using namespace velto;
using namespace velto::app;

namespace {

int missionCount()
{
    const int fromEnv = qEnvironmentVariableIntValue("VELTO_BENCH_MISSIONS");
    return fromEnv > 0 ? fromEnv : 500;
}

const QString &missionFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < missionCount(); ++i) {
            // Every mission differs a little so no two renders are the same work.
            const QByteArray kmz = test::makeKmz(test::syntheticWaylines(200 - i % 7));
            QFile file(folder.path() +
                       QStringLiteral("/mission_%1.kmz").arg(i, 3, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
            file.write(kmz);
            file.setFileTime(base.addSecs(i), QFileDevice::FileModificationTime);
        }
        return true;
    }();
    Q_UNUSED(filled);
    static const QString path = folder.path();
    return path;
}

// "VmHWM" or "VmRSS" of /proc/self/status, in MiB.
double memoryMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Runs the event loop until `done`.
void spinUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A 10 ms timer on the GUI thread; records how late its ticks come.
class LatenessProbe {
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worstNs = std::max(m_worstNs, now - m_last - 10'000'000);
            m_last = now;
        });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double worstMs() const { return m_worstNs / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worstNs = 0;
};

struct Pass {
    double listMs = 0;
    double visibleMs = 0;
    double allMs = 0;
    double worstLatenessMs = 0;
    qint64 previewMemory = 0;
    qint64 thumbnailMemory = 0;
};

Pass runPass(const QString &cacheFolder)
{
    test::ScriptedUserPrompts prompts;
    LocalPreviewStore previews;
    previews.setAppVersion(QStringLiteral("bench+1"));
    previews.setCacheFolder(cacheFolder);
    previews.setSharedBackground(KmzWaypointParser::getOrCreateBackgroundPng());
    LocalLibrary library(prompts, previews);
    LocalMissionListModel model(library, previews);
    const int rows = missionCount();
    constexpr int kVisibleRows = 8;

    Pass pass;
    LatenessProbe probe;
    QElapsedTimer clock;
    clock.start();
    library.setFolderPath(missionFolder());
    runDetached(library.scanLocalMissions(), QStringLiteral("bench scan"));
    spinUntil([&] { return model.rowCount() == rows; });
    pass.listMs = clock.nsecsElapsed() / 1e6;

    // The view asks the visible rows first, then the rest.
    const auto ready = [&](int row) {
        return model.index(row).data(ThumbnailStateRole).toInt() == int(ThumbnailState::ready);
    };
    spinUntil([&] {
        for (int row = 0; row < kVisibleRows; ++row) {
            if (!ready(row))
                return false;
        }
        return true;
    });
    pass.visibleMs = clock.nsecsElapsed() / 1e6;
    int finished = 0;
    QObject::connect(&previews, &LocalPreviewStore::previewFinished, [&finished] { ++finished; });
    // As a view scrolling through the list would: a page of rows per turn of the event loop.
    const QList<LocalMission> missions = library.missions();
    for (int start = 0; start < missions.size(); start += kVisibleRows) {
        for (int row = start; row < std::min<int>(start + kVisibleRows, missions.size()); ++row)
            previews.loadLocalPreview(missions.at(row));
        QCoreApplication::processEvents();
    }
    spinUntil([&] { return finished >= rows - kVisibleRows; });
    pass.allMs = clock.nsecsElapsed() / 1e6;
    pass.worstLatenessMs = probe.worstMs();
    pass.previewMemory = previews.memoryUsedBytes();
    pass.thumbnailMemory = model.thumbnails().usedBytes();
    return pass;
}

void report(benchmark::State &state, const Pass &pass)
{
    state.counters["list_ms"] = pass.listMs;
    state.counters["visible_thumbs_ms"] = pass.visibleMs;
    state.counters["all_previews_ms"] = pass.allMs;
    state.counters["worst_timer_lateness_ms"] = pass.worstLatenessMs;
    state.counters["preview_store_MiB"] = pass.previewMemory / 1048576.0;
    state.counters["thumbnail_cache_MiB"] = pass.thumbnailMemory / 1048576.0;
    state.counters["peak_rss_MiB"] = memoryMiB("VmHWM:");
    state.counters["rss_after_MiB"] = memoryMiB("VmRSS:");
}

// The disk cache the cold pass fills and the warm pass reads.
const QString &cacheFolder()
{
    static QTemporaryDir cache;
    static const QString path = cache.path();
    return path;
}

void BM_FolderColdRender(benchmark::State &state)
{
    missionFolder();
    for (auto _ : state) {
        const Pass pass = runPass(cacheFolder());
        state.SetIterationTime(pass.allMs / 1000.0);
        report(state, pass);
    }
}
BENCHMARK(BM_FolderColdRender)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A second run of the application: every preview comes from the disk cache the cold pass
// wrote (run after BM_FolderColdRender).
void BM_FolderWarmDiskCache(benchmark::State &state)
{
    missionFolder();
    for (auto _ : state) {
        const Pass pass = runPass(cacheFolder());
        state.SetIterationTime(pass.allMs / 1000.0);
        report(state, pass);
    }
}
BENCHMARK(BM_FolderWarmDiskCache)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
