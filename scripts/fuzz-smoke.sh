#!/usr/bin/env bash
# Builds every libFuzzer target (the fuzz preset, clang) and runs each for a fixed number of
# inputs from its seed corpus (ctest --preset fuzz, fuzz/smoke_run.cmake): a target that its own
# check stops, or that a sanitizer stops, fails here before anyone fuzzes with it for an hour.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-fuzz.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:max_malloc_fill_size=0:quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --preset fuzz --parallel "$(nproc)"
