#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the project, and any
# further packages named as arguments, and generates the locales the tests read files under.
# Idempotent: packages and locales already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  liblcms2-dev time
  libtiff-dev libhpdf-dev libfreetype-dev  # the target chart's TIFF, PDF, labels
  libcli11-dev libboost-dev
  qt6-base-dev qt6-qpa-plugins
  qt6-charts-dev libqt6opengl6-dev  # Charts needs the OpenGL CMake package, not pulled in
  qt6-svg-dev poppler-utils  # curves pages as SVG; PDF pages rasterized in the tests
  dbus-daemon  # a private session bus for the desktop portal tests
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info xdotool
  openbox x11-utils imagemagick  # a window manager, xprop and screenshots for the window tests
  at-spi2-core python3-pyatspi  # the accessibility bus and a screen reader's view of the window
  fonts-wine  # Tahoma, the window's designed font
  lintian help2man man-db bash-completion  # the package's checks, manual pages and completion
  g++-mingw-w64-x86-64 googletest wine wine64 nsis  # the Windows build, its tests, its installer
  stress-ng  # busy cores for scripts/test-under-load.sh
  faketime  # the suite run with the clock a year ahead
  python3-numpy  # tools/fit_colorimetric_density.py fits the colorimetric density maps
  python3-markdown  # the manual (docs/) made into the pages installed with the program
  locales
  "$@"
)

# Locales whose character sets the tests read files in, and the comma-decimal and Turkish
# locales the suite runs under ("language CHARSET", as in /etc/locale.gen); each test skips
# with a message where its locale is absent.
test_locales=("pl_PL ISO-8859-2" "de_DE.UTF-8 UTF-8" "pl_PL.UTF-8 UTF-8" "tr_TR.UTF-8 UTF-8")

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# locale -a names them in lower case without punctuation: pl_PL.iso88592, de_DE.utf8.
locale_missing() {
  local language="${1%% *}" charset="${1##* }"
  language="${language%%.*}"
  charset="$(printf '%s' "$charset" | tr -d '_-' | tr '[:upper:]' '[:lower:]')"
  ! locale -a 2>/dev/null | grep -qx "$language.$charset"
}

# Through /etc/locale.gen, so that a later locale-gen keeps them.
generate_test_locales() {
  local wanted=() entry
  for entry in "${test_locales[@]}"; do
    locale_missing "$entry" && wanted+=("$entry")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  for entry in "${wanted[@]}"; do
    if grep -qx "# *$entry" /etc/locale.gen; then
      $sudo sed -i "s/^# *$entry\$/$entry/" /etc/locale.gen
    elif ! grep -qx "$entry" /etc/locale.gen; then
      echo "$entry" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen --keep-existing >/dev/null  # leaves locales made otherwise alone
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
generate_test_locales
