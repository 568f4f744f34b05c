#!/usr/bin/env bash
# Cross-builds the libraries the Windows build's chart writers need (zlib, libtiff, FreeType,
# libharu) as static mingw-w64 libraries, from Debian's own source packages.
#
# The sources come through `apt-get source` with a private source list and private package
# lists (the system's sources stay as they are; apt checks each .dsc against the signed source
# index as usual, nothing unauthenticated is accepted), in the version of the build machine's own
# -dev package where it is installed, so that both builds read and write with the same code.
# Everything lands in build-windows-deps/ (or $1): the sources, the builds and the prefix the
# windows-cross preset finds them in. A stamp per library and version (holding a checksum of this
# script and the toolchain file) makes a later run skip what is built, without going online.
set -euo pipefail
cd "$(dirname "$0")/.."

deps="$(realpath -m "${1:-build-windows-deps}")"
prefix="$deps/prefix"
host=x86_64-w64-mingw32
jobs="${QUENDAL_JOBS:-4}"
toolchain="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake"
recipe="$(sha256sum "$0" "$toolchain" | sha256sum | cut -c1-16)"

# source package, the build machine's -dev package giving its version, build step
libraries=(
  "zlib zlib1g-dev build_zlib"
  "tiff libtiff-dev build_tiff"
  "freetype libfreetype-dev build_freetype"
  "libharu libhpdf-dev build_libharu"
)

apt_options=(
  -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$deps/apt/parts"
  -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache"
  -o "APT::Sandbox::User=$(id -un)"
)

lists_ready=""
# The machine's own Debian entries, as source entries, read once per run.
prepare_lists() {
  [ -n "$lists_ready" ] && return 0
  mkdir -p "$deps/apt/parts" "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial"
  local found=""
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    grep -q '^Types:.*\bdeb\b' "$file" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$deps/apt/parts/$(basename "$file")"
    found=yes
  done
  if [ -z "$found" ] && [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$deps/apt/parts/system.list"
    found=yes
  fi
  [ -n "$found" ] || { echo "no Debian package sources are configured" >&2; exit 1; }
  apt-get "${apt_options[@]}" -qq update
  lists_ready=yes
}

# The version to build: the build machine's, else the newest the lists hold.
wanted_version() {
  local source="$1" dev="$2" version
  if version="$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null)" && [ -n "$version" ] &&
    dpkg-query -W -f='${Status}' "$dev" 2>/dev/null | grep -q 'install ok installed'; then
    printf '%s' "$version"
    return
  fi
  prepare_lists >&2
  apt-cache "${apt_options[@]}" showsrc "$source" |
    sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Fetches and unpacks (with Debian's patches applied) into $3.
unpack() {
  local source="$1" version="$2" into="$3"
  [ -f "$into/.unpacked" ] && return 0
  rm -rf "$into" "$into.download"
  mkdir -p "$into.download"
  (cd "$into.download" && apt-get "${apt_options[@]}" -q source --download-only \
    "$source=$version")
  dpkg-source -x "$into.download"/*.dsc "$into"
  rm -rf "$into.download"
  touch "$into/.unpacked"
}

cmake_build() {
  local source="$1" build="$2"
  shift 2
  rm -rf "$build"
  cmake -S "$source" -B "$build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQUENDAL_WINDOWS_DEPS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" 
  cmake --build "$build" -j "$jobs" 
  cmake --install "$build" 
}

build_zlib() {
  local source="$1" build="$2"
  rm -rf "$build"
  cp -a "$source" "$build"
  (cd "$build" &&
    CHOST=$host CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib CFLAGS=-O2 \
      ./configure --static --prefix="$prefix"  &&
    make -j "$jobs" libz.a  &&
    make install )
  rm -rf "$prefix/share/man"
}

build_tiff() {
  cmake_build "$1" "$2" -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF \
    -Dcxx=OFF -Dzlib=ON -Dlibdeflate=OFF -Djpeg=OFF -Dold-jpeg=OFF -Djbig=OFF -Dlerc=OFF \
    -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF
}

build_freetype() {
  cmake_build "$1" "$2" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_libharu() {
  # Without libpng: the chart places no images. Its CCITT code holds its own copies of two of
  # libtiff's tables under libtiff's names, which a static link with libtiff cannot have twice.
  cmake_build "$1" "$2" -DLIBHPDF_SHARED=OFF -DLIBHPDF_STATIC=ON -DLIBHPDF_EXAMPLES=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_C_FLAGS="-DLIBHPDF_HAVE_NOPNGLIB \
      -DTIFFFaxWhiteCodes=HPDF_TIFFFaxWhiteCodes -DTIFFFaxBlackCodes=HPDF_TIFFFaxBlackCodes"
  # Installed as libhpdfs.a; the usual name lets find_library look for one name everywhere.
  mv -f "$prefix/lib/libhpdfs.a" "$prefix/lib/libhpdf.a"
  rm -f "$prefix"/{README,CHANGES,INSTALL}
  rm -rf "$prefix/if"
}

mkdir -p "$prefix/stamps" "$deps/build"
for entry in "${libraries[@]}"; do
  read -r source dev step <<<"$entry"
  version="$(wanted_version "$source" "$dev")"
  [ -n "$version" ] || { echo "no source version of $source found" >&2; exit 1; }
  stamp="$prefix/stamps/$source-${version//:/_}"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    continue
  fi
  echo "Building $source $version for $host"
  rm -f "$prefix/stamps/$source"-*
  prepare_lists
  src="$deps/src/$source-${version//:/_}"
  log="$deps/build/$source.log"
  # Quiet unless it fails; then the end of what it said.
  set +e
  (
    set -e
    unpack "$source" "$version" "$src"
    "$step" "$src" "$deps/build/$source"
  ) >"$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "building $source failed; the whole log is $log" >&2
    exit $status
  fi
  rm -rf "$deps/build/$source"
  echo "$recipe" >"$stamp"
done
