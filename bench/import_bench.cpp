// The import of an IT8.7/4-shaped spectral file (1,617 patches, 36 wavelengths) against Little
// CMS's reading of the same bytes, the anchor: the product's own reader (BM_CgatsTableLoad) at
// most the time Little CMS's load takes, holding no more memory (the counter held_per_byte: what
// a load holds once done, in times the file's size, from malloc's own count). The whole import
// goal is at most twice Little CMS's load. Averaging three prints should cost about three
// imports. A 241-step target chart (968 patches) read back: by name against its template, which
// should cost little beside reading its device values, both copying every step. The same chart
// with decimal commas is read in about the same time and memory.
#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <malloc.h>

#include <algorithm>
#include <string>

#include "chart/chart_template.h"
#include "chart/layout.h"
#include "import/cgats_table.h"
#include "import/chart_template.h"
#include "import/import_measurements.h"
#include "import/print_average.h"
#include "support/chart_measurements.h"
#include "support/measurement_files.h"

namespace quendal {
namespace {

const std::string& chart() {
    static const std::string bytes = test::it874Chart();
    return bytes;
}

// The chart's data block with every full stop a comma, as a spreadsheet under a comma locale
// saves it.
const std::string& commaChart() {
    static const std::string bytes = [] {
        std::string text = chart();
        const std::size_t data = text.find("BEGIN_DATA\n");
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(data), text.end(), '.', ',');
        return text;
    }();
    return bytes;
}

// What malloc hands out at this moment, in bytes.
double heldBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

void BM_LittleCmsLoadFromMem(benchmark::State& state) {
    const std::string& bytes = chart();
    double held = 0.0;
    for (auto _ : state) {
        const double before = heldBytes();
        cmsHANDLE it8 =
            cmsIT8LoadFromMem(nullptr, bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
        held = heldBytes() - before;
        benchmark::DoNotOptimize(it8);
        cmsIT8Free(it8);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["held_per_byte"] = held / static_cast<double>(bytes.size());
}
BENCHMARK(BM_LittleCmsLoadFromMem)->Unit(benchmark::kMillisecond);

void cgatsLoad(benchmark::State& state, const std::string& bytes) {
    double held = 0.0;
    for (auto _ : state) {
        const double before = heldBytes();
        Result<CgatsTable> table = CgatsTable::load(bytes, "CMYK_K");
        held = heldBytes() - before;
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["held_per_byte"] = held / static_cast<double>(bytes.size());
}

void BM_CgatsTableLoad(benchmark::State& state) {
    cgatsLoad(state, chart());
}
BENCHMARK(BM_CgatsTableLoad)->Unit(benchmark::kMillisecond);

void BM_CgatsTableLoadDecimalCommas(benchmark::State& state) {
    cgatsLoad(state, commaChart());
}
BENCHMARK(BM_CgatsTableLoadDecimalCommas)->Unit(benchmark::kMillisecond);

void importBytes(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        Result<ImportedMeasurements> imported = importMeasurements(bytes, {});
        benchmark::DoNotOptimize(imported);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ImportMeasurements(benchmark::State& state) {
    importBytes(state, chart());
}
BENCHMARK(BM_ImportMeasurements)->Unit(benchmark::kMillisecond);

// Three prints of the chart averaged: about three imports and a median per patch.
void BM_ImportAveragedThreePrints(benchmark::State& state) {
    const std::vector<PrintFile> prints = {{"a", chart()}, {"b", chart()}, {"c", chart()}};
    for (auto _ : state) {
        Result<ImportedMeasurements> imported = importAveraged(prints, {});
        benchmark::DoNotOptimize(imported);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 3 * chart().size()));
}
BENCHMARK(BM_ImportAveragedThreePrints)->Unit(benchmark::kMillisecond);
void BM_ImportMeasurementsDecimalCommas(benchmark::State& state) {
    importBytes(state, commaChart());
}
BENCHMARK(BM_ImportMeasurementsDecimalCommas)->Unit(benchmark::kMillisecond);

const chart::ChartLayout& targetChart() {
    static const chart::ChartLayout layout = [] {
        chart::ChartRequest request;
        request.steps = 241;
        request.instrument = *chart::instrumentNamed("strip-8mm");
        request.paper = *chart::paperNamed("A4");
        request.seed = 7;
        return chart::layOutChart(request).value();
    }();
    return layout;
}

void importChart(benchmark::State& state, test::ChartColumns columns, bool withTemplate) {
    const std::string bytes = test::chartMeasurement(targetChart(), columns);
    ImportOptions options;
    if (withTemplate) {
        options.chartTemplate =
            *readChartTemplate(chart::templateText(targetChart()), "chart.cgats");
    }
    for (auto _ : state) {
        Result<ImportedMeasurements> imported = importMeasurements(bytes, options);
        benchmark::DoNotOptimize(imported);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ImportChartBySampleIdAndTemplate(benchmark::State& state) {
    importChart(state, test::ChartColumns::Id, true);
}
BENCHMARK(BM_ImportChartBySampleIdAndTemplate)->Unit(benchmark::kMillisecond);

void BM_ImportChartByDeviceValues(benchmark::State& state) {
    importChart(state, test::ChartColumns::ExactCmyk, false);
}
BENCHMARK(BM_ImportChartByDeviceValues)->Unit(benchmark::kMillisecond);

void BM_ReadChartTemplate(benchmark::State& state) {
    const std::string text = chart::templateText(targetChart());
    for (auto _ : state) {
        Result<ChartTemplate> read = readChartTemplate(text, "chart.cgats");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadChartTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendal

BENCHMARK_MAIN();
