// Reading density words and writing curve numbers.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "text/number_text.h"

namespace quendal {
namespace {

// Every number of one curves file line: a fraction and a density.
void BM_FormatRealCurveLine(benchmark::State& state) {
    const DensityList densities = bench::noisyRamp(241);
    std::size_t i = 0;
    for (auto _ : state) {
        const double density = densities[i++ % densities.size()];
        benchmark::DoNotOptimize(
            formatReal("0.000000", (256.0 - static_cast<double>(i % 256)) / 256, "."));
        benchmark::DoNotOptimize(formatReal("0.000", density, "."));
    }
}
BENCHMARK(BM_FormatRealCurveLine);

// The longest expansions a double has: the largest and the smallest.
void BM_FormatRealExtremes(benchmark::State& state) {
    const double value = state.range(0) == 0 ? DBL_MAX : 4.9406564584124654e-324;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatReal("0.000", value, "."));
    }
}
BENCHMARK(BM_FormatRealExtremes)->Arg(0)->Arg(1);

void BM_ParseRealReadings(benchmark::State& state) {
    const std::vector<std::string> words = {"0.06", "0.07",  "0.09",  "1.20",
                                            "1.5E", "0.355", "1.5E3", "."};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseReal(words[i++ % words.size()], "."));
    }
}
BENCHMARK(BM_ParseRealReadings);

// Arg: digits of one word (the longest a row keeps is 4096 characters).
void BM_ParseRealLongWord(benchmark::State& state) {
    const std::string word = "0." + std::string(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseReal(word, "."));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(word.size()));
}
BENCHMARK(BM_ParseRealLongWord)->Arg(64)->Arg(4096);

}  // namespace
}  // namespace quendal
