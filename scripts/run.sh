#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program. Without a display it converts an example
# with the command-line converter instead. Arguments go to the program started.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

if [ -x build/bin/quendal-linearization ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/bin/quendal-linearization "$@"
fi

if [ ! -x build/bin/quendal-linearization ]; then
    echo "The desktop window is not built yet; converting an example instead." >&2
else
    echo "No display found (DISPLAY is not set); converting an example instead." >&2
fi
out=$(mktemp -d)
if [ $# -eq 0 ]; then set -- examples/ramps-17.den.txt; fi
build/bin/quendal-convert -d "$out" "$@"
for f in "$out"/*; do
    echo "== $f"
    cat "$f"
done
