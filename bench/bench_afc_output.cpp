// How fast afcclient's console output is cleaned and read: a DJI Fly container with
// thousands of missions answers "ls -l" with one line each, coloured and behind prompts.
#include "transports/ios/afc_output.h"

#include <benchmark/benchmark.h>

namespace {

QString longListing(int entries)
{
    QString text = QStringLiteral("\x1b[1;34mafc:/Documents\x1b[0m> total %1\r\n").arg(entries);
    for (int i = 0; i < entries; ++i) {
        text += QStringLiteral("drwxr-xr-x   3 mobile mobile      96 05 Mar 2025 14:03:22 "
                               "\x1b[1;34m%1-5C1E-4B8C-9A45-0123456789AB\x1b[0m\r\n")
                    .arg(i, 8, 16, QLatin1Char('0'));
    }
    return text + QStringLiteral("afc:/Documents> \r\n");
}

void BM_NormalizeAndParseLongListing(benchmark::State &state)
{
    const QString raw = longListing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QList<velto::afc::AfcEntry> entries =
            velto::afc::parseLongListing(velto::afc::normalizeAfcOutput(raw));
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NormalizeAndParseLongListing)->Arg(100)->Arg(5000);

void BM_MissionRecordsFromPlainListing(benchmark::State &state)
{
    QString raw;
    for (int i = 0; i < state.range(0); ++i)
        raw += QStringLiteral("%1-5C1E-4B8C-9A45-0123456789AB\n").arg(i, 8, 16, QLatin1Char('0'));
    for (auto _ : state) {
        const auto records = velto::afc::missionRecordsFromNames(
            velto::afc::namesFromPlainListing(velto::afc::normalizeAfcOutput(raw)));
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MissionRecordsFromPlainListing)->Arg(5000);

} // namespace

BENCHMARK_MAIN();
