// One conversion in memory, whole and stage by stage, over density files of each size.
#include <benchmark/benchmark.h>

#include "app/calibration_curves_window.h"
#include "bench_inputs.h"
#include "curves/density_extraction.h"
#include "density_file_sizes.h"
#include "input/patch_count.h"
#include "memory_platform.h"
#include "output/curves_file.h"
#include "text/number_text.h"
#include "text/text_file.h"

namespace quendal {
namespace {

LocaleSettings utf8Locale() {
    LocaleSettings locale;
    locale.charset = "UTF-8";
    return locale;
}

std::int64_t perInkOf(const benchmark::State& state) {
    return state.range(0);
}

void countBytes(benchmark::State& state, const std::string& input) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// Open and build as the converter does: a fresh window, the file chosen, the curves saved.
bool convertInMemory(bench::MemoryPlatform& platform, bool autoCorrect) {
    platform.savedBytes.clear();
    TfCalibrationCurves window(platform);
    window.FormCreate();
    window.state().cbAutoCorrect = autoCorrect;
    window.buttonCGATS_OpenClick();
    window.buttonBuildQuendalCalibrationClick();
    return platform.lastError.empty() && !platform.savedBytes.empty();
}

void wholeConversion(benchmark::State& state, bool autoCorrect) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    bench::MemoryPlatform platform(utf8Locale(), input);
    for (auto _ : state) {
        if (!convertInMemory(platform, autoCorrect)) {
            state.SkipWithError("the density file did not convert");
            break;
        }
        benchmark::DoNotOptimize(platform.savedBytes.data());
    }
    countBytes(state, input);
}

// Bytes in, calibration curves file bytes out, through the window's handlers.
void BM_WholeConversion(benchmark::State& state) {
    wholeConversion(state, false);
}
BENCHMARK(BM_WholeConversion)->Apply(bench::eachDensityFileSize);

// The same with Auto Correct checked: the noise breaks the order of every ramp.
void BM_WholeConversionAutoCorrect(benchmark::State& state) {
    wholeConversion(state, true);
}
BENCHMARK(BM_WholeConversionAutoCorrect)
    ->ArgName("per_ink")
    ->Arg(bench::kLargePerInk)
    ->Unit(benchmark::kMicrosecond);

// The stages alone, each over the same bytes.

void BM_LoadText(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const LocaleSettings locale = utf8Locale();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeTextLines(input, std::nullopt, locale.charset));
    }
    countBytes(state, input);
}

void BM_DetectPatchCount(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const TextList lines = splitLines(input);
    for (auto _ : state) {
        benchmark::DoNotOptimize(detectPatchCount(lines));
    }
    countBytes(state, input);
}

void BM_ExtractInkDensities(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const TextList lines = splitLines(input);
    const auto patchCount = static_cast<std::int32_t>(4 * perInkOf(state));
    for (auto _ : state) {
        InkDensities inks;
        if (!extractInkDensities(lines, patchCount, inks.cyanArray, inks.magentaArray,
                                 inks.yellowArray, inks.blackArray)) {
            state.SkipWithError("the data rows did not read");
            break;
        }
        benchmark::DoNotOptimize(inks.blackArray.data());
    }
    countBytes(state, input);
}

// The curve sections and the bytes of the file that holds them.
void BM_FormatCurvesFile(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const auto iSets = static_cast<std::int32_t>(perInkOf(state));
    InkDensities inks;
    extractInkDensities(splitLines(input), 4 * iSets, inks.cyanArray, inks.magentaArray,
                        inks.yellowArray, inks.blackArray);
    const LocaleSettings locale = utf8Locale();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            textFileBytes(buildCurveSections(inks, iSets, locale.decimalSeparator), locale));
    }
    countBytes(state, input);
}

BENCHMARK(BM_LoadText)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_DetectPatchCount)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_ExtractInkDensities)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_FormatCurvesFile)->Apply(bench::eachDensityFileSize);

}  // namespace
}  // namespace quendal
