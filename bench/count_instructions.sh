#!/usr/bin/env bash
# Instructions per conversion of the 964-row density file, ours from bytes to curves file bytes
# and the peer's parse (Little CMS), counted by callgrind: a run of 101 less a run of 1, so that
# start-up and first calls are left out. Instruction counts do not swing with a busy machine as
# times do. Builds conversion_loop optimised (the release preset) first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh valgrind
cmake --preset release >/dev/null
cmake --build --preset release --target conversion_loop -j2
loop=$PWD/build-release/bench-bin/conversion_loop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$loop" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

per_run() {
    local one many
    one=$(instructions 1 "$@")
    many=$(instructions 101 "$@")
    echo $(((many - one) / 100))
}

ours=$(per_run)
peer=$(per_run --peer)
printf "instructions per 964-row file: conversion %d, peer parse %d, peer/conversion %s\n" \
    "$ours" "$peer" "$(awk -v p="$peer" -v o="$ours" 'BEGIN { printf "%.2fx", p / o }')"
