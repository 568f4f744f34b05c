#!/usr/bin/env bash
# Completes quendal-convert command lines as bash does at a Tab, with bash-completion's helpers
# and the completion the build made: options after "-", folders after -d, any file after -o,
# the choices of --status, --paper and --instrument, and density files (and folders) for the
# inputs.
# Usage: check-completion.sh COMPLETION_FILE
set -uo pipefail
completion=$1

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck disable=SC1090
source "$completion" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.den.txt B.DEN.TXT notes.txt
mkdir folder

failures=0
# completes WORD... : the completions of the last word, sorted, on one line. compopt complains
# outside a real Tab press, which changes nothing here.
completes() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quendal_convert quendal-convert "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" \
    2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}
expect() {  # WHAT EXPECTED GOT
  if [ "$2" != "$3" ]; then
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}

expect "inputs" "B.DEN.TXT a.den.txt folder" "$(completes quendal-convert '')"
expect "inputs after an option" "B.DEN.TXT a.den.txt folder" "$(completes quendal-convert --report '')"
expect "the value of -d" "folder" "$(completes quendal-convert -d '')"
expect "the value of --directory" "folder" "$(completes quendal-convert --directory '')"
expect "the value of -o" "B.DEN.TXT a.den.txt folder notes.txt" "$(completes quendal-convert -o '')"
expect "options by their start" "--auto-correct" "$(completes quendal-convert --au)"
expect "nothing for a number" "" "$(completes quendal-convert --import --steps '')"
expect "the value of --compare" "B.DEN.TXT a.den.txt folder notes.txt" "$(completes quendal-convert --compare '')"
expect "the choices of --status" "E T" "$(completes quendal-convert --status '')"
expect "the choices of --paper by their start" "A3 A4" "$(completes quendal-convert --make-chart c.tif --paper A)"
expect "the choices of --instrument by their start" "scan-table strip-4.5mm strip-8mm" \
  "$(completes quendal-convert --make-chart c.pdf --instrument s)"
options=" $(completes quendal-convert -) "
for option in --help --version --auto-correct --report --output --directory -o -d; do
  [[ $options == *" $option "* ]] || expect "option $option offered" "$option" "$options"
done

[ "$failures" -eq 0 ] || exit 1
echo "completion: options, folders for -d, files for -o, choices, and density files for inputs"
