#!/usr/bin/env bash
# Runs the Windows build's tests (ctest --preset windows-cross) under one wineserver held for
# them all, on the display and in the Wine prefix (WINEPREFIX) scripts/test-windows.sh gives it.
#
# Without it, the first test to start finds no wineserver and starts one, and the server and
# Wine's services keep that test's stderr open until they end: ctest then waits on that test
# for the whole run, and a server ending between two tests makes the next one start it again.
# The server's own messages go to build-windows/wineserver.log.
set -euo pipefail
cd "$(dirname "$0")/.."

log=build-windows/wineserver.log
: >"$log"
# The build's own Wine runs (the test lists) may have left a server that is still ending.
timeout 300 wineserver --wait || { echo "run-windows-tests: Wine did not end within 300 s" >&2; exit 1; }
wineserver --persistent 2>>"$log"
trap 'wineserver --kill 2>/dev/null || true; timeout 300 wineserver --wait || true' EXIT
# Wine's services start with the first program: theirs is this one's stderr, not a test's.
wine cmd /c exit </dev/null >/dev/null 2>>"$log"

ctest --preset windows-cross --parallel "$(nproc)" "$@"
