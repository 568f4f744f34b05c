#!/usr/bin/env bash
# Builds the Debian package from an optimised build, checks it with lintian (any error or warning
# fails), installs it on this machine with apt-get (which also proves its dependencies resolve)
# and tries what it installed: the converter on an example and on standard input, its manual
# pages as man finds them, the bash completion, the window up to its first shown window, the
# desktop entry, the metainfo and the MIME type the desktop now knows. Needs root or sudo, as
# any package installation does.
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
version=$(dpkg-deb --field "$deb" Version)

echo "== lintian"
# Info tags are shown too; only errors and warnings fail. Overrides, each with its reason, ship in
# the package (packaging/debian/lintian-overrides); --show-overrides would list them, but also
# count them as failures.
lintian --display-info --fail-on error,warning "$deb"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --no-install-recommends --reinstall "$repo/$deb" >/dev/null

app_id=com.marrowick.quendal_linearization
mime_type=text/x-quendal-density
fail() { echo "FAILED: $*"; exit 1; }

echo "== installed files"
for path in /usr/bin/quendal-linearization /usr/bin/quendal-convert \
            /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
            /usr/share/icons/hicolor/48x48/apps/$app_id.png /usr/share/mime/packages/$app_id.xml; do
  dpkg -S "$path" >/dev/null || fail "$path is not in the package"
done
# The manual's pages, which Help opens without a network.
for page in index window converter; do
  dpkg -S "/usr/share/quendal-linearization/manual/$page.html" >/dev/null ||
    fail "the manual's $page.html is not in the package"
done
desktop-file-validate /usr/share/applications/$app_id.desktop
packaging/check-metainfo.sh appstreamcli /usr/share/metainfo/$app_id.metainfo.xml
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
LC_ALL=C quendal-convert -o - - <examples/ramps-33.den.txt | cmp - tests/fixtures/expected/ramps-33_calibrationCurves
# --plot loads the page writer module from the package's library folder; the program maps no Qt.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C quendal-convert --plot page.pdf "$repo/examples/ramps-17.den.txt")
[ "$(head -c 5 "$work/page.pdf")" = "%PDF-" ] || fail "quendal-convert --plot wrote no PDF"
! ldd /usr/bin/quendal-convert | grep -q 'libQt' || fail "quendal-convert maps Qt at start"
# --make-chart loads the chart writer module from the same folder; the program maps none of its
# libraries.
(cd "$work" && LC_ALL=C quendal-convert --make-chart chart.tif --seed 1)
[ "$(head -c 3 "$work/chart.tif")" = "II*" ] || fail "quendal-convert --make-chart wrote no TIFF"
grep -q "^SEED" "$work/chart.tif.cgats" || fail "quendal-convert --make-chart wrote no template"
! ldd /usr/bin/quendal-convert | grep -qE 'libtiff|libhpdf' ||
  fail "quendal-convert maps the chart writers' libraries at start"
! ldd /usr/bin/quendal-linearization | grep -qE 'libtiff|libhpdf' ||
  fail "quendal-linearization maps the chart writers' libraries at start"
quendal-convert --version

echo "== manual pages, completion and documentation"
doc=/usr/share/doc/quendal-linearization
man1=/usr/share/man/man1
for path in $man1/quendal-convert.1.gz $man1/quendal-linearization.1.gz \
            /usr/share/bash-completion/completions/quendal-convert \
            $doc/copyright $doc/changelog.Debian.gz; do
  dpkg -S "$path" >/dev/null || fail "$path is not in the package"
done
# The manual's pages, which Help opens without a network.
for page in index window converter; do
  dpkg -S "/usr/share/quendal-linearization/manual/$page.html" >/dev/null ||
    fail "the manual's $page.html is not in the package"
done
# man-db's trigger indexed the pages on installation.
[ "$(man -w quendal-convert)" = "$man1/quendal-convert.1.gz" ] || fail "man does not find quendal-convert"
whatis=$(man -k quendal)
echo "$whatis"
for program in quendal-convert quendal-linearization; do
  grep -q "^$program (1) " <<<"$whatis" || fail "man -k quendal does not list $program(1)"
done
MANWIDTH=80 man quendal-convert | grep -qE '^ +quendal-convert +- +convert densitometer readings' ||
  fail "man quendal-convert does not show its page"
zcat $doc/changelog.Debian.gz | head -n 1 | grep -qF "quendal-linearization ($version) " ||
  fail "the changelog's newest entry is not version $version"
packaging/check-completion.sh /usr/share/bash-completion/completions/quendal-convert

echo "== installed quendal-linearization"
packaging/check-shown-window.sh /usr/bin/quendal-linearization examples/ramps-17.den.txt
echo "package test passed"
