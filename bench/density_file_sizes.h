#pragma once

#include <benchmark/benchmark.h>

#include "bench_inputs.h"

namespace quendal::bench {

/// Runs a benchmark once per density file size; its argument is the patches per ink.
inline void eachDensityFileSize(benchmark::internal::Benchmark* b) {
    b->ArgName("per_ink")->Arg(kSmallPerInk)->Arg(kMiddlePerInk)->Arg(kLargePerInk);
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace quendal::bench
