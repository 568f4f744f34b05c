// Auto-correction of long ramps: one that comes to rest and one that never does.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "curves/auto_correction.h"

namespace quendal {
namespace {

// Arg: patches in the ramp.
void BM_CorrectNoisyRamp(benchmark::State& state) {
    const DensityList measured = bench::noisyRamp(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        DensityList ramp = measured;
        if (correctRamp(ramp).status != CorrectionStatus::Corrected) {
            state.SkipWithError("the noisy ramp was not corrected");
            break;
        }
        benchmark::DoNotOptimize(ramp.data());
    }
}
BENCHMARK(BM_CorrectNoisyRamp)->Arg(17)->Arg(241)->Unit(benchmark::kMicrosecond);

// A flat ramp of 241 patches gets its first value lowered and then runs out of double precision
// before it comes to rest: every pass up to the bound is made.
void BM_CorrectRampThatNeverComesToRest(benchmark::State& state) {
    const DensityList measured(241, 0.5);
    for (auto _ : state) {
        DensityList ramp = measured;
        if (correctRamp(ramp).status != CorrectionStatus::LeftAsMeasured) {
            state.SkipWithError("the flat ramp came to rest");
            break;
        }
        benchmark::DoNotOptimize(ramp.data());
    }
    state.counters["passes"] = kMaxCorrectionPasses;
}
BENCHMARK(BM_CorrectRampThatNeverComesToRest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendal
