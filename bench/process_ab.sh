#!/usr/bin/env bash
# Two builds of quendal-convert side by side, with cp beside them: this tree's and BASE's (any
# commit, built in a detached worktree of its own), each on the plain path (a conversion of
# examples/ramps-17.den.txt writing the curves file) and on the 964-row density file. Prints per
# whole process the steady figures first, which a busy machine does not move:
#   - instructions (callgrind), page faults (GNU time), libraries mapped (ldd) and relocations
#     (LD_DEBUG=statistics);
# then the wall time, which it does move: ROUNDS rounds of hyperfine, each running every command
# RUNS times, the order of the commands turned by one each round so that a burst of load falls
# on all of them; the medians over every run and the median of the rounds' ratios to cp.
# Checks that both builds write the same bytes. Builds both with the release preset (-j4).
#   bench/process_ab.sh BASE          ROUNDS=5 RUNS=20 bench/process_ab.sh a4b74e6
# BASE's worktree is kept (BASE_TREE, by default /tmp/quendal-ab-SHA) so that a second A/B
# against it rebuilds nothing; `git worktree remove` it when done.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
    echo "usage: $0 BASE   (the commit to compare this tree's converter with)" >&2
    exit 2
fi
base_sha=$(git rev-parse --verify "$1^{commit}")
base_tree=${BASE_TREE:-/tmp/quendal-ab-${base_sha:0:12}}
rounds=${ROUNDS:-10}
runs=${RUNS:-30}

scripts/setup.sh valgrind hyperfine

build() {
    cmake --preset release -S "$1" >/dev/null
    cmake --build "$1/build-release" --target quendal-convert make_density_files -j4 >/dev/null
}
if [ ! -d "$base_tree" ]; then
    git worktree add --detach "$base_tree" "$base_sha" >/dev/null
fi
if [ "$(git -C "$base_tree" rev-parse HEAD)" != "$base_sha" ]; then
    echo "$base_tree holds $(git -C "$base_tree" rev-parse --short HEAD), not BASE" >&2
    exit 1
fi
build "$PWD"
build "$base_tree"
head_convert=$PWD/build-release/bin/quendal-convert
base_convert=$base_tree/build-release/bin/quendal-convert
head_name="HEAD $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src || echo '+edits')"
base_name="BASE ${base_sha:0:7}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
"$PWD/build-release/bench-bin/make_density_files" 241 1 "$work" >/dev/null
inputs=("$PWD/examples/ramps-17.den.txt" "$work/ramps-241-1.den.txt")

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
    "$head_name|$head_convert -o @OUT@ @IN@"
)
command_for() {  # entry input index
    local line=${1#*|}
    line=${line//@IN@/$2}
    echo "${line//@OUT@/$work/out-$3}"
}

for input in "${inputs[@]}"; do
    echo
    echo "$(basename "$input") ($(wc -l <"$input") lines, $(stat -c %s "$input") bytes):"
    "$head_convert" -o "$work/head.curves" "$input"
    "$base_convert" -o "$work/base.curves" "$input"
    if cmp -s "$work/head.curves" "$work/base.curves"; then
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

    for ((r = 0; r < rounds; r++)); do
        order=()
        for ((k = 0; k < ${#commands[@]}; k++)); do
            j=$(((k + r) % ${#commands[@]}))
            order+=(-n "${commands[$j]%%|*}" "$(command_for "${commands[$j]}" "$input" "$j")")
        done
        # Its warnings of outliers say only that the machine is busy; its errors are shown.
        if ! hyperfine -N --style none --warmup 3 --runs "$runs" \
            --export-json "$work/round-$r.json" "${order[@]}" >/dev/null 2>"$work/hyperfine.err"; then
            cat "$work/hyperfine.err" >&2
            exit 1
        fi
    done
    python3 - "$work" "$rounds" <<'EOF'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
times, ratios = {}, {}
for r in range(rounds):
    results = json.load(open(f"{work}/round-{r}.json"))["results"]
    by_name = {x["command"]: x["times"] for x in results}
    cp = statistics.median(by_name["cp"])
    for name, t in by_name.items():
        times.setdefault(name, []).extend(t)
        ratios.setdefault(name, []).append(statistics.median(t) / cp)
print(f"  wall time, {rounds} rounds of {len(times['cp']) // rounds} runs each:")
for name in times:
    t = sorted(times[name])
    q = lambda p: t[int(p * (len(t) - 1))] * 1000
    rs = sorted(ratios[name])
    print(f"  {name:<22} median {q(0.5):6.2f} ms (quartiles {q(0.25):.2f}-{q(0.75):.2f})"
          f"   times cp: median of rounds {statistics.median(rs):.2f}"
          f" (rounds {rs[0]:.2f}-{rs[-1]:.2f})")
EOF
done
