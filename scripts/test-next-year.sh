#!/usr/bin/env bash
# The dev suite again with the clock a year ahead (libfaketime): a test that holds only on the
# day its expected files were made, or only this year, fails here. Runs the build made before.
set -euo pipefail
cd "$(dirname "$0")/.."

# man-db's sandbox would refuse the shared memory libfaketime keeps the clock's offset in.
export MAN_DISABLE_SECCOMP=1
# Only the calendar moves: timers, waits and timeouts keep the real monotonic clock.
export FAKETIME_DONT_FAKE_MONOTONIC=1
# The tests that drive the window on a private X server (label x-server) test no date, and with
# libfaketime preloaded into Xvfb, the window manager and every thread of the window, a window
# once never showed. The window's dates are tested offscreen, in this run too.
# A test that hangs under it fails after ten minutes rather than holding the run.
faketime -f '+365d' ctest --preset dev --parallel "$(nproc)" --timeout 600 --label-exclude x-server
