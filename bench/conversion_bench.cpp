// One conversion in memory, whole and stage by stage, over density files of each size.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "curves/ink_extraction.h"
#include "density_file_sizes.h"
#include "input/density_file.h"
#include "input/patch_count.h"
#include "output/conversion.h"
#include "output/curves_file.h"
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

void wholeConversion(benchmark::State& state, bool autoCorrect) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    ConversionOptions options;
    options.autoCorrect = autoCorrect;
    options.locale = utf8Locale();
    for (auto _ : state) {
        const Result<Conversion> conversion = convert(input, options);
        if (!conversion) {
            state.SkipWithError("the density file did not convert");
            break;
        }
        benchmark::DoNotOptimize(textFileBytes(conversion->curvesText, options.locale));
    }
    countBytes(state, input);
}

// Bytes in, calibration curves file bytes out, as every front converts.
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

TextList densityLines(const std::string& input) {
    return decodeTextLines(input, std::nullopt, utf8Locale().charset).value();
}

void BM_LoadText(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const LocaleSettings locale = utf8Locale();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDensityText(input, std::nullopt, locale.charset));
    }
    countBytes(state, input);
}

void BM_DetectPatchCount(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const TextList lines = densityLines(input);
    for (auto _ : state) {
        benchmark::DoNotOptimize(detectPatchCount(lines));
    }
    countBytes(state, input);
}

void BM_ExtractInkDensities(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const TextList lines = densityLines(input);
    const auto patchCount = static_cast<std::int32_t>(4 * perInkOf(state));
    for (auto _ : state) {
        // The benchmark's files all have a data start: only a bad row could stop the reading.
        const Result<InkDensities> inks =
            extractInkDensities(lines, *findDataStart(lines), patchCount);
        if (!inks) {
            state.SkipWithError("the data rows did not read");
            break;
        }
        benchmark::DoNotOptimize((*inks)[Ink::Black].data());
    }
    countBytes(state, input);
}

// The curve sections and the bytes of the file that holds them.
void BM_FormatCurvesFile(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(perInkOf(state));
    const auto iSets = static_cast<std::int32_t>(perInkOf(state));
    const TextList lines = densityLines(input);
    const Result<InkDensities> inks = extractInkDensities(lines, *findDataStart(lines), 4 * iSets);
    if (!inks) {
        state.SkipWithError("the data rows did not read");
        return;
    }
    const LocaleSettings locale = utf8Locale();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            textFileBytes(buildCurveSections(*inks, iSets, locale.decimalSeparator), locale));
    }
    countBytes(state, input);
}

BENCHMARK(BM_LoadText)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_DetectPatchCount)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_ExtractInkDensities)->Apply(bench::eachDensityFileSize);
BENCHMARK(BM_FormatCurvesFile)->Apply(bench::eachDensityFileSize);

}  // namespace
}  // namespace quendal
