#!/usr/bin/env bash
# Whole-process checks of quendal-convert, each beside cp of the same files:
#   1. one density file of 964 rows, converted and copied RUNS times in turn: the median wall
#      time of each, their ratio, and the peak resident memory of each (GNU time -v);
#   2. batches of 1,000 and 5,000 small density files (68 rows), each batch converted in one
#      call into a fresh folder and copied by cp -t into another, in turn: the time per file, its
#      ratio to cp's (goal at most 3), and the peak resident memory, which should not grow with
#      the batch beyond what any program named with that many paths pays (cp's peak beside it).
# The disk is synced before each timed run (not during it), so that neither side flushes what
# the run before left.
# Builds quendal-convert and make_density_files optimised (the release preset) first.
#   bench/process_check.sh            RUNS=50 bench/process_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-200}
batch_repeats=${BATCH_REPEATS:-3}
large_per_ink=241
small_per_ink=17
batch_sizes=(1000 5000)
goal_times_cp=1.5
goal_batch_times_cp=3
goal_peak_kib=$((6 * 1024))

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quendal-convert make_density_files -j2 >/dev/null
convert=$PWD/build-release/bin/quendal-convert
make_files=$PWD/build-release/bench-bin/make_density_files

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One locale for every run (and a full stop in EPOCHREALTIME).
export LC_ALL=C.UTF-8

# Microseconds since the epoch, without starting a process.
now_us() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory of a command in KiB, as GNU time reports it.
peak_kib() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

ms() { awk -v us="$1" 'BEGIN { printf "%.3f", us / 1000 }'; }
mib() { awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The comparison is awk's program text, so that it compares numbers: as a value it would be a
# string, true whatever it says.
verdict() { awk "BEGIN { print (($1) ? \"met\" : \"MISSED\") }"; }

# 1. One large file.
"$make_files" "$large_per_ink" 1 "$work/one"
input=$work/one/ramps-$large_per_ink-1.den.txt
mkdir -p "$work/out"
"$convert" -o "$work/out/curves" "$input"  # warms the caches; fails loudly if it cannot convert
: >"$work/cp.us"
: >"$work/convert.us"
for ((i = 0; i < runs; i++)); do
    start=$(now_us)
    cp "$input" "$work/out/copy"
    echo $(($(now_us) - start)) >>"$work/cp.us"
    start=$(now_us)
    "$convert" -o "$work/out/curves" "$input"
    echo $(($(now_us) - start)) >>"$work/convert.us"
done
cp_us=$(median <"$work/cp.us")
convert_us=$(median <"$work/convert.us")
cp_kib=$(for _ in 1 2 3; do peak_kib cp "$input" "$work/out/copy"; done | median)
convert_kib=$(for _ in 1 2 3; do peak_kib "$convert" -o "$work/out/curves" "$input"; done | median)
times_cp=$(ratio "$convert_us" "$cp_us")

echo "One density file of $((4 * large_per_ink)) rows, $(stat -c %s "$input") bytes ($runs runs each, medians):"
printf "  %-16s %9s ms   peak RSS %5s MiB\n" cp "$(ms "$cp_us")" "$(mib "$cp_kib")"
printf "  %-16s %9s ms   peak RSS %5s MiB\n" quendal-convert "$(ms "$convert_us")" "$(mib "$convert_kib")"
echo "  quendal-convert / cp: ${times_cp}x (goal at most ${goal_times_cp}x: $(verdict "$times_cp <= $goal_times_cp"));" \
    "peak RSS $(mib "$convert_kib") MiB (goal at most $(mib "$goal_peak_kib") MiB: $(verdict "$convert_kib <= $goal_peak_kib"))"

# 2. Batches of small files, each in one call.
echo
echo "Batches of small density files ($((4 * small_per_ink)) rows), one call each (medians of $batch_repeats):"
printf "  %6s %12s %12s %12s %9s %10s %10s\n" files "total ms" "us per file" "cp us/file" "times cp" \
    "peak RSS" "cp peak"
for n in "${batch_sizes[@]}"; do
    "$make_files" "$small_per_ink" "$n" "$work/in-$n"
    files=("$work/in-$n"/*.den.txt)
    : >"$work/batch.us"
    : >"$work/batch-cp.us"
    for ((r = 0; r < batch_repeats; r++)); do
        rm -rf "$work/out-$n" "$work/copy-$n"
        mkdir -p "$work/out-$n" "$work/copy-$n"
        sync
        start=$(now_us)
        "$convert" -d "$work/out-$n" "${files[@]}"
        echo $(($(now_us) - start)) >>"$work/batch.us"
        sync
        start=$(now_us)
        cp -t "$work/copy-$n" "${files[@]}"
        echo $(($(now_us) - start)) >>"$work/batch-cp.us"
    done
    written=$(find "$work/out-$n" -type f | wc -l)
    if [ "$written" -ne "$n" ]; then
        echo "quendal-convert wrote $written of $n files" >&2
        exit 1
    fi
    batch_us=$(median <"$work/batch.us")
    batch_cp_us=$(median <"$work/batch-cp.us")
    batch_kib=$(peak_kib "$convert" -d "$work/out-$n" "${files[@]}")
    batch_cp_kib=$(peak_kib cp -t "$work/copy-$n" "${files[@]}")
    batch_times_cp=$(ratio "$batch_us" "$batch_cp_us")
    printf "  %6d %12s %12.1f %12.1f %8sx %6s MiB %6s MiB   (goal at most %sx: %s)\n" "$n" \
        "$(ms "$batch_us")" "$(ratio "$batch_us" "$n")" "$(ratio "$batch_cp_us" "$n")" \
        "$batch_times_cp" "$(mib "$batch_kib")" "$(mib "$batch_cp_kib")" "$goal_batch_times_cp" \
        "$(verdict "$batch_times_cp <= $goal_batch_times_cp")"
    rm -rf "$work/in-$n" "$work/out-$n" "$work/copy-$n"
done
