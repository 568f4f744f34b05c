#!/usr/bin/env bash
# Runs scripts/test.sh, or the command given instead, while stress-ng keeps every core busy, as
# on a loaded machine: a test that waits a fixed time instead of for a state fails here first.
# Stops stress-ng when the command ends and exits with the command's status.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
[ $# -gt 0 ] || set -- scripts/test.sh

stress-ng --cpu "$(nproc)" --quiet &
stress=$!
trap 'kill "$stress" 2>/dev/null || true; wait "$stress" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM

status=0
"$@" || status=$?
exit "$status"
