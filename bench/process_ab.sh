#!/usr/bin/env bash
# Two builds of quendal-convert side by side, with cp beside them: this tree's (or NEW's) and
# BASE's (any commit, built in a detached worktree of its own), each on the plain path (a conversion of
# examples/ramps-17.den.txt writing the curves file) and on the 964-row density file. Prints per
# whole process the steady figures first, which a busy machine does not move:
#   - instructions (callgrind), page faults (GNU time), libraries mapped (ldd) and relocations
#     (LD_DEBUG=statistics);
# then the wall time, which it does move, two ways:
#   - ROUNDS rounds of hyperfine, each running every command RUNS times, the order of the
#     commands turned by one each round so that a burst of load falls on all of them; the
#     medians over every run and the median of the rounds' ratios to cp; then the same with
#     fsync made a no-op (LD_PRELOAD), since the save's two flushes wait on a disk that other
#     programs' writes make slow or fast, and that is most of what moves the ratio;
#   - as bench/process_check.sh times it (the figure its goal is set in): each run timed from
#     this shell, the three commands in turn SHELL_RUNS times, medians and their ratio to cp.
# Checks that both builds write the same bytes. Builds both with the release preset (-j4).
#   bench/process_ab.sh BASE [NEW]    ROUNDS=5 RUNS=20 SHELL_RUNS=50 bench/process_ab.sh a4b74e6
# A commit's worktree is kept (/tmp/quendal-ab-SHA, or BASE_TREE for BASE) so that a second A/B
# with it rebuilds nothing; `git worktree remove` it when done.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BASE [NEW]   (the commit to compare this tree's converter with; NEW, a" \
        "commit to take in place of this tree)" >&2
    exit 2
fi
rounds=${ROUNDS:-10}
runs=${RUNS:-30}
shell_runs=${SHELL_RUNS:-150}

scripts/setup.sh valgrind hyperfine

# A commit's detached worktree, made the first time and kept.
worktree_at() {  # sha folder
    if [ ! -d "$2" ]; then
        git worktree add --detach "$2" "$1" >/dev/null
    fi
    if [ "$(git -C "$2" rev-parse HEAD)" != "$1" ]; then
        echo "$2 holds $(git -C "$2" rev-parse --short HEAD), not ${1:0:7}" >&2
        exit 1
    fi
}
build() {
    cmake --preset release -S "$1" >/dev/null
    cmake --build "$1/build-release" --target quendal-convert make_density_files -j4 >/dev/null
}
base_sha=$(git rev-parse --verify "$1^{commit}")
base_tree=${BASE_TREE:-/tmp/quendal-ab-${base_sha:0:12}}
worktree_at "$base_sha" "$base_tree"
base_name="BASE ${base_sha:0:7}"
if [ $# -eq 2 ]; then
    new_sha=$(git rev-parse --verify "$2^{commit}")
    new_tree=/tmp/quendal-ab-${new_sha:0:12}
    worktree_at "$new_sha" "$new_tree"
    new_name="NEW ${new_sha:0:7}"
else
    new_tree=$PWD
    new_name="HEAD $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src || echo '+edits')"
fi
build "$new_tree"
build "$base_tree"
new_convert=$new_tree/build-release/bin/quendal-convert
base_convert=$base_tree/build-release/bin/quendal-convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
"$new_tree/build-release/bench-bin/make_density_files" 241 1 "$work" >/dev/null
inputs=("$PWD/examples/ramps-17.den.txt" "$work/ramps-241-1.den.txt")
# fsync and fdatasync that flush nothing, put in with LD_PRELOAD for one of the measures: the
# save's two flushes wait on the disk, which other programs' writes make slow or fast.
printf '%s\n' '#include <unistd.h>' 'int fsync(int fd) { (void)fd; return 0; }' \
    'int fdatasync(int fd) { (void)fd; return 0; }' >"$work/no_fsync.c"
cc -O2 -shared -fPIC -o "$work/no_fsync.so" "$work/no_fsync.c"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
page_faults() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Minor .*page faults/ { print $2 }'
}
libraries() { ldd "$1" | grep -c '=>'; }
relocations() {
    LD_DEBUG=statistics "$@" 2>&1 >/dev/null |
        awk -F': ' '/final number of relocations:/ { print $NF; exit }'
}

# name|command: @IN@ is the input, @OUT@ where that command writes (no spaces in paths).
commands=(
    "cp|cp @IN@ @OUT@"
    "$base_name|$base_convert -o @OUT@ @IN@"
    "$new_name|$new_convert -o @OUT@ @IN@"
)
command_for() {  # entry input index
    local line=${1#*|}
    line=${line//@IN@/$2}
    echo "${line//@OUT@/$work/out-$3}"
}

# ROUNDS rounds of hyperfine on the three commands, under TITLE, with the environment given after
# it (NAME=VALUE ...).
wall_rounds() {
    local title=$1 r k j order
    shift
    for ((r = 0; r < rounds; r++)); do
        order=()
        for ((k = 0; k < ${#commands[@]}; k++)); do
            j=$(((k + r) % ${#commands[@]}))
            order+=(-n "${commands[$j]%%|*}" "$(command_for "${commands[$j]}" "$input" "$j")")
        done
        # Its warnings of outliers say only that the machine is busy; its errors are shown.
        if ! env "$@" hyperfine -N --style none --warmup 3 --runs "$runs" \
            --export-json "$work/round-$r.json" "${order[@]}" >/dev/null 2>"$work/hyperfine.err"; then
            cat "$work/hyperfine.err" >&2
            exit 1
        fi
    done
    python3 - "$work" "$rounds" "$title" <<'EOF'
import json, statistics, sys
work, rounds, title = sys.argv[1], int(sys.argv[2]), sys.argv[3]
times, ratios = {}, {}
for r in range(rounds):
    results = json.load(open(f"{work}/round-{r}.json"))["results"]
    by_name = {x["command"]: x["times"] for x in results}
    cp = statistics.median(by_name["cp"])
    for name, t in by_name.items():
        times.setdefault(name, []).extend(t)
        ratios.setdefault(name, []).append(statistics.median(t) / cp)
print(f"  {title}, {rounds} rounds of {len(times['cp']) // rounds} runs each:")
for name in times:
    t = sorted(times[name])
    q = lambda p: t[int(p * (len(t) - 1))] * 1000
    rs = sorted(ratios[name])
    print(f"  {name:<22} median {q(0.5):6.2f} ms (quartiles {q(0.25):.2f}-{q(0.75):.2f})"
          f"   times cp: median of rounds {statistics.median(rs):.2f}"
          f" (rounds {rs[0]:.2f}-{rs[-1]:.2f})")
EOF
}

for input in "${inputs[@]}"; do
    echo
    echo "$(basename "$input") ($(wc -l <"$input") lines, $(stat -c %s "$input") bytes):"
    "$new_convert" -o "$work/new.curves" "$input"
    "$base_convert" -o "$work/base.curves" "$input"
    if cmp -s "$work/new.curves" "$work/base.curves"; then
        echo "  both builds write the same curves file"
    else
        echo "  the two builds write DIFFERENT curves files" >&2
    fi
    printf "  %-22s %13s %12s %10s %12s\n" "" instructions "page faults" libraries relocations
    for i in "${!commands[@]}"; do
        read -ra cmd <<<"$(command_for "${commands[$i]}" "$input" "$i")"
        faults=$(for _ in 1 2 3; do page_faults "${cmd[@]}"; done | sort -n | sed -n 2p)
        printf "  %-22s %13d %12d %10d %12d\n" "${commands[$i]%%|*}" "$(instructions "${cmd[@]}")" \
            "$faults" "$(libraries "$(command -v "${cmd[0]}")")" "$(relocations "${cmd[@]}")"
    done

    wall_rounds "wall time"
    wall_rounds "the same with fsync a no-op (the part of the time that is not the disk)" \
        LD_PRELOAD="$work/no_fsync.so"

    for i in "${!commands[@]}"; do : >"$work/shell-$i.us"; done
    for ((n = 0; n < shell_runs; n++)); do
        for i in "${!commands[@]}"; do
            read -ra cmd <<<"$(command_for "${commands[$i]}" "$input" "$i")"
            start=$EPOCHREALTIME
            "${cmd[@]}"
            end=$EPOCHREALTIME
            echo $((10#${end/./} - 10#${start/./})) >>"$work/shell-$i.us"
        done
    done
    echo "  wall time as process_check.sh takes it, $shell_runs runs each in turn:"
    cp_us=$(median <"$work/shell-0.us")
    for i in "${!commands[@]}"; do
        us=$(median <"$work/shell-$i.us")
        printf "  %-22s median %6.2f ms   times cp: %.2f\n" "${commands[$i]%%|*}" \
            "$(awk -v us="$us" 'BEGIN { print us / 1000 }')" \
            "$(awk -v a="$us" -v b="$cp_us" 'BEGIN { print a / b }')"
    done
done
