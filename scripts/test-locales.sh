#!/usr/bin/env bash
# The converter's, the import's and the window's tests (and the core's beside them) again under
# the locales most labs work in: decimal commas (de_DE, pl_PL) and Turkish letter case (tr_TR).
# Each test program starts in that locale as the product's programs do, and the converter it
# starts inherits it. Runs the programs of a build made before (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."

bin="${1:-build}/tests-bin"
locales=(de_DE.UTF-8 pl_PL.UTF-8 tr_TR.UTF-8)
programs=(text_tests input_tests curves_tests output_tests chart_tests import_tests app_tests
          cli_tests)
for program in "$bin"/qt_*_test; do
    programs+=("$(basename "$program")")
done

failed=()
for locale in "${locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qix "${locale%%.*}.utf8"; then
        echo "test-locales: $locale is not installed (scripts/setup.sh generates it)" >&2
        exit 1
    fi
    for program in "${programs[@]}"; do
        [ -x "$bin/$program" ] || continue
        log="$(mktemp)"
        # A program that hangs fails after twenty minutes rather than holding the run.
        if timeout 1200 env -u LANGUAGE LC_ALL="$locale" QT_QPA_PLATFORM=offscreen "$bin/$program" \
            >"$log" 2>&1; then
            echo "passed under $locale: $program"
        else
            cat "$log"
            echo "FAILED under $locale: $program"
            failed+=("$locale $program")
        fi
        rm -f "$log"
    done
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
