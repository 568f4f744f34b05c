#!/usr/bin/env bash
# The Windows side: cross-compiles the core, the converter, the native window, their tests and
# the installer for 64-bit Windows with mingw-w64 and makensis, runs the tests under Wine on an
# Xvfb display, then installs, starts and uninstalls the installed window (docs/windows.md).
set -euo pipefail
# Every Wine process of this stage without address randomization (scripts/wine-run.sh says why).
if [ -z "${QUENDAL_WINE_FIXED_ADDRESSES:-}" ]; then
    QUENDAL_WINE_FIXED_ADDRESSES=1 exec setarch "$(uname -m)" -R "$0" "$@"
fi
cd "$(dirname "$0")/.."

scripts/setup.sh
# libtiff, FreeType, libharu and zlib for mingw-w64, from Debian's sources, once.
scripts/setup-windows-libs.sh
cmake --preset windows-cross >/dev/null

# A private Wine prefix inside the build folder, made once: the build already runs the test
# programs under Wine to list their tests.
export WINEDEBUG=-all WINEPREFIX="$PWD/build-windows/wine-prefix"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi

cmake --build --preset windows-cross
# The window tests need a display; Wine draws at 96 DPI on it. -noreset: the server would reset
# whenever its last client left (between two tests), refusing a client that connects meanwhile.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c \
    'scripts/run-windows-tests.sh && scripts/check-windows-installer.sh'
wineserver --wait
