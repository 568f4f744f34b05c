#!/usr/bin/env bash
# Fuzzes one target for a given time: scripts/fuzz.sh SECONDS [TARGET] (TARGET defaults to
# window: the window's handlers from open to save). Builds the fuzz preset with clang first.
# QUENDAL_FUZZ_JOBS=N fuzzes in N processes; QUENDAL_FUZZ_MAX_LEN sets the largest input.
# New coverage goes to build-fuzz/corpus/TARGET, crashing inputs to build-fuzz/artifacts/TARGET/;
# both the seed corpus fuzz/corpus/TARGET and the dictionary fuzz/dict/pipeline.dict are used.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET]}
target=${2:-window}
# Room for a density file of 33 patches per ink; small inputs keep runs fast.
max_len=${QUENDAL_FUZZ_MAX_LEN:-4096}
# Parallel fuzzing processes sharing one corpus; 1 fuzzes in this process.
jobs=${QUENDAL_FUZZ_JOBS:-1}

scripts/setup-fuzz.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${target}_fuzzer"

root=$PWD
work=$root/build-fuzz/corpus/$target
artifacts=$root/build-fuzz/artifacts/$target
logs=$root/build-fuzz/logs/$target
mkdir -p "$work" "$artifacts" "$logs"
options=(-max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1
         -artifact_prefix="$artifacts/")
case "$target" in
    pipeline | window) options+=(-dict="$root/fuzz/dict/pipeline.dict") ;;
    parse_real) options+=(-dict="$root/fuzz/dict/parse_real.dict") ;;
esac
# Each job logs to fuzz-N.log in the folder it starts in.
[ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")

# Fewer bytes filled on every allocation and a smaller quarantine: a third more runs a second.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:max_malloc_fill_size=0:quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$logs"
exec "$root/build-fuzz/fuzz-bin/${target}_fuzzer" "${options[@]}" "$work" "$root/fuzz/corpus/$target"
