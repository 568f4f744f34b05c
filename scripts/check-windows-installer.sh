#!/usr/bin/env bash
# Installs quendal-linearization-setup.exe silently under Wine, for all users and then for the
# current user, starts the installed window with a density file, and uninstalls it again,
# checking what each step leaves behind. Run by scripts/test-windows.sh, on its Xvfb display
# and in its Wine prefix (WINEPREFIX).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build-windows/bin
tests=build-windows/tests-bin
prefix_c="$WINEPREFIX/drive_c"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\QuendalLinearization'
fail() { echo "check-windows-installer: $*" >&2; exit 1; }

# The value of a registry entry, or nothing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

check_mode() {
    local mode=$1 root=$2 folder=$3 menu=$4
    echo "== installer, $mode"
    wine "$(winepath -w "$bin/quendal-linearization-setup.exe")" /S "/$mode" /Converter
    wineserver --wait
    local location
    location=$(reg_value "$root\\$uninstall_key" InstallLocation)
    [ "$location" = "$folder" ] || fail "$mode: installed to '$location', not '$folder'"
    local unix_folder
    unix_folder=$(winepath -u "$folder")
    local files=(quendal-linearization.exe quendal-convert.exe uninstall.exe)
    # The chart writer and its font, where the build has them.
    [ -f "$bin/quendal-chart-writer.dll" ] && files+=(quendal-chart-writer.dll DejaVuSans.ttf)
    for f in "${files[@]}"; do
        [ -f "$unix_folder/$f" ] || fail "$mode: $f is missing"
    done
    if [ -f "$bin/quendal-chart-writer.dll" ]; then
        # The installed converter makes a chart through the installed module.
        local charts
        charts=$(mktemp -d)
        (cd "$charts" && wine "$folder\\quendal-convert.exe" --make-chart chart.tif --seed 1 \
            >/dev/null 2>&1) || fail "$mode: the installed converter made no chart"
        [ -s "$charts/chart.tif" ] || fail "$mode: the installed converter wrote no chart"
        rm -rf "$charts"
    fi
    [ -f "$menu/Quendal Extended Linearization.lnk" ] || fail "$mode: no Start-menu entry"
    wine reg query "$root\\Software\\Classes\\.txt\\OpenWithProgids" 2>/dev/null |
        grep -q Marrowick.QuendalLinearization.Density || fail "$mode: no Open with entry"
    wine reg query "$root\\Software\\Classes\\Marrowick.QuendalLinearization.Density\\shell\\open\\command" \
        2>/dev/null | grep -qF "\"$folder\\quendal-linearization.exe\" \"%1\"" ||
        fail "$mode: the Open with command is not the installed window's"

    # The installed window opens a density file named on its command line.
    QUENDAL_WINDOW_EXE="$folder\\quendal-linearization.exe" \
        wine "$(winepath -w "$tests/win32_window_tests.exe")" --gtest_filter='*OpensTheFileNamedOnTheCommandLine*' \
        >/dev/null || fail "$mode: the installed window did not open a file"

    echo "== uninstaller, $mode"
    wine "$folder\\uninstall.exe" /S "/$mode"
    wineserver --wait
    [ ! -e "$unix_folder" ] || fail "$mode: $unix_folder is left behind"
    [ ! -e "$menu/Quendal Extended Linearization.lnk" ] || fail "$mode: the Start-menu entry is left"
    [ -z "$(reg_value "$root\\$uninstall_key" InstallLocation)" ] ||
        fail "$mode: the uninstall entry is left"
    if wine reg query "$root\\Software\\Classes\\Marrowick.QuendalLinearization.Density" \
        >/dev/null 2>&1; then
        fail "$mode: the file type is left"
    fi
}

check_mode AllUsers HKLM 'C:\Program Files\Quendal Linearization' \
    "$prefix_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
check_mode CurrentUser HKCU \
    "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs\\Quendal Linearization" \
    "$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
echo "check-windows-installer: all checks passed"
