#!/usr/bin/env bash
# The dev suite again with the clock a year ahead (libfaketime): a test that holds only on the
# day its expected files were made, or only this year, fails here. Runs the build made before.
set -euo pipefail
cd "$(dirname "$0")/.."

# man-db's sandbox would refuse the shared memory libfaketime keeps the clock's offset in.
export MAN_DISABLE_SECCOMP=1
# A test that hangs under it fails after ten minutes rather than holding the run.
faketime -f '+365d' ctest --preset dev --parallel "$(nproc)" --timeout 600
