#!/usr/bin/env bash
# Renders docs/windows-window.png: the Win32 window under Wine on Xvfb, at 96 DPI, inside a
# Wine desktop (which draws the frame and caption), with examples/ramps-17.den.txt open.
# Needs the windows-cross build (scripts/test-windows.sh makes it and its Wine prefix).
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEDEBUG=-all WINEPREFIX="$PWD/build-windows/wine-prefix"
out=${1:-docs/windows-window.png}
desktop=680x540

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c "
    wine explorer /desktop=Quendal,$desktop build-windows/bin/quendal-linearization.exe \
        examples/ramps-17.den.txt &
    sleep 15
    import -window root -crop $desktop+0+0 +repage '$out'
    wineserver -k
"
echo "wrote $out"
