#!/usr/bin/env bash
# The Windows side: cross-compiles the core, the converter and their tests for 64-bit Windows
# with mingw-w64 and runs the tests under Wine. The window program for Windows is built with
# Qt 6 on a Windows machine (docs/windows.md).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset windows-cross >/dev/null

# A private Wine prefix inside the build folder, made once: the build already runs the test
# programs under Wine to list their tests.
export WINEDEBUG=-all WINEPREFIX="$PWD/build-windows/wine-prefix"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi

cmake --build --preset windows-cross
ctest --preset windows-cross --parallel "$(nproc)"
