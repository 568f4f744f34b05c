#!/usr/bin/env bash
# Sets up the machine, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev --parallel "$(nproc)"
# The same build's tests under comma and Turkish locales, then the dev suite a year from today.
scripts/test-locales.sh
scripts/test-next-year.sh

# The same suite again under the sanitizers, every fuzz target for a while, then the Windows build
# under Wine, then the package.
scripts/test-sanitizers.sh
scripts/fuzz-smoke.sh
scripts/test-windows.sh
scripts/test-package.sh
