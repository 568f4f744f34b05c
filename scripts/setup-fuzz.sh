#!/usr/bin/env bash
# Installs what fuzzing needs beyond scripts/setup.sh: clang and its libFuzzer and sanitizer
# runtimes. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."

exec scripts/setup.sh clang libclang-rt-14-dev
