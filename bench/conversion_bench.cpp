// A whole conversion in memory, and its stages, for the largest ramps (241 patches per ink).
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "curves/auto_correction.h"
#include "curves/density_extraction.h"
#include "input/patch_count.h"
#include "output/curves_file.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace quendal {
namespace {

constexpr std::int32_t kPerInk = 241;

std::string formatDot(std::string_view pattern, double value) {
    return formatReal(pattern, value, ".");
}

LocaleSettings utf8Locale() {
    LocaleSettings locale;
    locale.charset = "UTF-8";
    return locale;
}

// Arg: 1 with Auto Correct checked.
void BM_WholeConversion(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(kPerInk);
    const bool autoCorrect = state.range(0) != 0;
    const LocaleSettings locale = utf8Locale();
    for (auto _ : state) {
        const TextList lines = splitLines(decodeText(input, std::nullopt, locale.charset));
        const std::int32_t patchCount = detectPatchCount(lines);
        InkDensities inks;
        if (!extractInkDensities(lines, patchCount, inks.cyanArray, inks.magentaArray,
                                 inks.yellowArray, inks.blackArray)) {
            state.SkipWithError("the density text did not convert");
            break;
        }
        if (autoCorrect) {
            for (DensityList* ramp :
                 {&inks.cyanArray, &inks.magentaArray, &inks.yellowArray, &inks.blackArray}) {
                correctRamp(*ramp);
            }
        }
        const std::string output =
            textFileBytes(buildCurveSections(inks, patchCount / 4, formatDot), locale);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_WholeConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DetectPatchCount(benchmark::State& state) {
    const TextList lines = splitLines(bench::densityFileBytes(kPerInk));
    for (auto _ : state) {
        benchmark::DoNotOptimize(detectPatchCount(lines));
    }
}
BENCHMARK(BM_DetectPatchCount)->Unit(benchmark::kMicrosecond);

void BM_ExtractInkDensities(benchmark::State& state) {
    const TextList lines = splitLines(bench::densityFileBytes(kPerInk));
    for (auto _ : state) {
        InkDensities inks;
        benchmark::DoNotOptimize(extractInkDensities(lines, 4 * kPerInk, inks.cyanArray,
                                                     inks.magentaArray, inks.yellowArray,
                                                     inks.blackArray));
    }
}
BENCHMARK(BM_ExtractInkDensities)->Unit(benchmark::kMicrosecond);

void BM_BuildCurveSections(benchmark::State& state) {
    InkDensities inks;
    inks.cyanArray = inks.magentaArray = inks.yellowArray = inks.blackArray =
        bench::noisyRamp(kPerInk);
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildCurveSections(inks, kPerInk, formatDot));
    }
}
BENCHMARK(BM_BuildCurveSections)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quendal
