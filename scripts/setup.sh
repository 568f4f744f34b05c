#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the project, and any
# further packages named as arguments. Idempotent: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  liblcms2-dev time
  libcli11-dev libboost-dev
  qt6-base-dev qt6-qpa-plugins
  qt6-charts-dev libqt6opengl6-dev  # Charts needs the OpenGL CMake package, not pulled in
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info xdotool
  g++-mingw-w64-x86-64 googletest wine wine64 nsis imagemagick
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
