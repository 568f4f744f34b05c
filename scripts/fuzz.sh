#!/usr/bin/env bash
# Fuzzes one target for a given time: scripts/fuzz.sh SECONDS [TARGET] (TARGET defaults to
# window: the window's handlers from open to save). Builds the fuzz preset with clang first.
# QUENDAL_FUZZ_FORKS=N fuzzes in N processes; QUENDAL_FUZZ_MAX_LEN sets the largest input.
# New coverage goes to build-fuzz/corpus/TARGET, crashing inputs to build-fuzz/artifacts/TARGET/;
# both the seed corpus fuzz/corpus/TARGET and the dictionary fuzz/dict/pipeline.dict are used.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET]}
target=${2:-window}
# Room for a density file of 33 patches per ink; small inputs keep runs fast.
max_len=${QUENDAL_FUZZ_MAX_LEN:-4096}
# Parallel fuzzing processes (libFuzzer's -fork); 1 fuzzes in this process.
forks=${QUENDAL_FUZZ_FORKS:-1}

scripts/setup-fuzz.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${target}_fuzzer"

work=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
mkdir -p "$work" "$artifacts"
dict=()
case "$target" in
    pipeline | window) dict=(-dict=fuzz/dict/pipeline.dict) ;;
    parse_real) dict=(-dict=fuzz/dict/parse_real.dict) ;;
esac

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec build-fuzz/fuzz-bin/"${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" \
    -fork="$forks" -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$work" "fuzz/corpus/$target"
