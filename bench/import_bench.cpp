// The import of an IT8.7/4-shaped spectral file (1,617 patches, 36 wavelengths) against Little
// CMS's reading of the same bytes, which the import does first: the goal is at most twice that.
// Averaging three prints should cost about three imports.
// A 241-step target chart (968 patches) read back: by name against its template, which should
// cost little beside reading its device values, both copying every step.
// The same chart with decimal commas is read in about the same time and memory; the counter
// parser_memory is the most the parser held at once, in times the file's size.
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <algorithm>
#include <string>

#include "chart/chart_template.h"
#include "chart/layout.h"
#include "import/chart_template.h"
#include "import/import_measurements.h"
#include "import/parser_memory.h"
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

void BM_LittleCmsLoadFromMem(benchmark::State& state) {
    const std::string& bytes = chart();
    for (auto _ : state) {
        cmsHANDLE it8 =
            cmsIT8LoadFromMem(nullptr, bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
        benchmark::DoNotOptimize(it8);
        cmsIT8Free(it8);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LittleCmsLoadFromMem)->Unit(benchmark::kMillisecond);

void importBytes(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        ImportedMeasurements imported = importMeasurements(bytes, {});
        benchmark::DoNotOptimize(imported);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["parser_memory"] =
        static_cast<double>(parserPeakOfLastLoad()) / static_cast<double>(bytes.size());
}

void BM_ImportMeasurements(benchmark::State& state) {
    importBytes(state, chart());
}
BENCHMARK(BM_ImportMeasurements)->Unit(benchmark::kMillisecond);

// Three prints of the chart averaged: about three imports and a median per patch.
void BM_ImportAveragedThreePrints(benchmark::State& state) {
    const std::vector<PrintFile> prints = {{"a", chart()}, {"b", chart()}, {"c", chart()}};
    for (auto _ : state) {
        ImportedMeasurements imported = importAveraged(prints, {});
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
            readChartTemplate(chart::templateText(targetChart()), "chart.cgats");
    }
    for (auto _ : state) {
        ImportedMeasurements imported = importMeasurements(bytes, options);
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
        ChartTemplate read = readChartTemplate(text, "chart.cgats");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadChartTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendal

BENCHMARK_MAIN();
