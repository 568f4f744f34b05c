#!/usr/bin/env bash
# The dev suite again with the clock a year ahead (libfaketime): a test that holds only on the
# day its expected files were made, or only this year, fails here. Runs the build made before.
set -euo pipefail
cd "$(dirname "$0")/.."

# man-db's sandbox would refuse the shared memory libfaketime keeps the clock's offset in.
export MAN_DISABLE_SECCOMP=1
# Only the calendar moves: with the monotonic clocks a year ahead too, libfaketime 0.9.10 turns a
# wait timed by the steady clock into a wait of a year (a window whose thread waited so never
# showed). Timers, waits and timeouts keep the real monotonic clock.
export FAKETIME_DONT_FAKE_MONOTONIC=1
# The tests that drive the window on a private X server (label x-server) test no date, and bring
# Xvfb and a window manager under the preloaded clock too: they run in the plain suite. The
# window's dates are tested offscreen, in this run too.
# A test that hangs under it fails after ten minutes rather than holding the run.
faketime -f '+365d' ctest --preset dev --parallel "$(nproc)" --timeout 600 --label-exclude x-server
