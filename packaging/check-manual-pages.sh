#!/usr/bin/env bash
# Renders each manual page as man shows it, with groff's warnings on (as lintian checks them),
# and reads its NAME line as mandb does for "man -k". Any warning fails.
# Usage: check-manual-pages.sh MAN PAGE.1.gz...
set -uo pipefail
man=$1
shift

failures=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 "$man" --warnings -E UTF-8 -l -Tutf8 -Z \
    "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAILED: $page renders with warnings:"
    echo "$warnings"
    failures=$((failures + 1))
  fi
  if ! whatis=$(lexgrog "$page"); then
    echo "FAILED: $page has no NAME line that mandb can read"
    failures=$((failures + 1))
  else
    echo "$whatis"
  fi
done
[ "$failures" -eq 0 ]
