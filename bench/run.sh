#!/usr/bin/env bash
# Builds the benchmarks optimised (the release preset) and runs the conversion benchmark: the
# whole conversion and its stages, the peer (Little CMS) and the floor (memchr), then the ratios.
# Extra arguments go to the benchmark, e.g. bench/run.sh --benchmark_filter=Whole
# REPETITIONS=N repeats each case N times (default 5); the ratios use the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target conversion_bench -j2
build-release/bench-bin/conversion_bench --benchmark_repetitions="${REPETITIONS:-5}" \
    --benchmark_report_aggregates_only=true "$@"
