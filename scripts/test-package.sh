#!/usr/bin/env bash
# Builds the Debian package from an optimised build, installs it on this machine with apt-get
# (which also proves its dependencies resolve) and tries what it installed: the converter on an
# example, the window up to its first shown window, the desktop entry, the metainfo and the MIME
# type the desktop now knows. Needs root or sudo, as any package installation does.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

scripts/setup.sh
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package

deb=$(ls -t build-package/quendal-linearization_*.deb | head -n 1)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --no-install-recommends --reinstall "$repo/$deb" >/dev/null

app_id=com.marrowick.QuendalLinearization
mime_type=text/x-quendal-density
fail() { echo "FAILED: $*"; exit 1; }

echo "== installed files"
for path in /usr/bin/quendal-linearization /usr/bin/quendal-convert \
            /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
            /usr/share/icons/hicolor/48x48/apps/$app_id.png /usr/share/mime/packages/$app_id.xml; do
  dpkg -S "$path" >/dev/null || fail "$path is not in the package"
done
desktop-file-validate /usr/share/applications/$app_id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app_id.metainfo.xml
# The desktop's own triggers ran on installation: density files have their type, and the
# program is offered for it.
grep -q ":$mime_type:\*\.den\.txt$" /usr/share/mime/globs2 || fail "*.den.txt has no MIME type"
grep -q "^$mime_type=.*$app_id\.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the program is not offered for $mime_type"

echo "== installed quendal-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && LC_ALL=C quendal-convert "$repo/examples/ramps-17.den.txt")
cmp "$work/densitometry_calibrationCurves" tests/fixtures/expected/ramps-17_calibrationCurves
quendal-convert --version

echo "== installed quendal-linearization"
packaging/check-shown-window.sh /usr/bin/quendal-linearization examples/ramps-17.den.txt
echo "package test passed"
