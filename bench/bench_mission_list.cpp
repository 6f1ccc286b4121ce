// The mission lists: frame time of a full repaint of the visible rows of a 500-row list, as
// while scrolling (each frame at another scroll position), with every thumbnail decoded.
//
//   cmake --build build --target bench_mission_list && build/bench/bench_mission_list

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"
#include "ui/missions/mission_list_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int kRows = 500;
constexpr QSize kListSize(575, 640); // one panel of the 1200 x 800 window

// A thumbnail with some detail, like a rendered route over a map background.
QImage thumbnail(int n)
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv((n * 37) % 360, 90, 120));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::yellow, 2));
    for (int i = 0; i < 12; ++i)
        painter.drawLine(10 + i * 8, 20 + (i * n) % 50, 18 + i * 8, 20 + ((i + 1) * n) % 50);
    return image;
}

// The roles the delegate reads, as a finished list model answers them.
std::unique_ptr<QStandardItemModel> missionRows(bool withActivity)
{
    auto model = std::make_unique<QStandardItemModel>(kRows, 1);
    for (int row = 0; row < kRows; ++row) {
        auto *item = model->item(row) ? model->item(row) : new QStandardItem;
        item->setData(QStringLiteral("Survey %1 of the northern coast line.kmz").arg(row),
                      app::NameRole);
        item->setData(QStringLiteral("%1 days ago").arg(row % 29 + 2), app::DateTextRole);
        item->setData(QString::number(row % 90 + 3), app::WaypointTextRole);
        item->setData(row % 7 == 3 ? int(app::ThumbnailState::unavailable)
                                   : int(app::ThumbnailState::ready),
                      app::ThumbnailStateRole);
        item->setData(thumbnail(row), app::ThumbnailRole);
        item->setData(true, app::HasPreviewRole);
        item->setData(row == 4, app::SelectedRole);
        if (withActivity && row % 5 == 0)
            item->setData(QStringLiteral("Sending..."), app::ActivityRole);
        model->setItem(row, item);
    }
    return model;
}

// The device list; arg 1: a transfer step runs on every fifth row (its ring turns).
void BM_ListRepaint(benchmark::State &state)
{
    const auto model = missionRows(state.range(0) == 1);
    ui::MissionListView view(ui::MissionListKind::device);
    view.setModel(model.get());
    view.resize(kListSize);
    view.show();
    QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = view.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // Each frame at a new position, so no frame repeats the previous one.
        bar->setValue((step++ * 173) % std::max(1, bar->maximum()));
        view.viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["rows_visible"] = double(kListSize.height()) / 111.0;
}
BENCHMARK(BM_ListRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
