#!/usr/bin/env bash
# Installs quendal-linearization-setup.exe silently under Wine, for all users and for the current
# user, with and without the converter's folder on PATH, checks the files, the Start-menu entry,
# the registry (the Apps entry's values, PATH, "Open with"), starts the installed window and the
# converter found through PATH, then uninstalls and checks that nothing of the product is left and
# that PATH is as it was. Run by scripts/test-windows.sh, on its Xvfb display and in its Wine
# prefix (WINEPREFIX).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build-windows/bin
tests=build-windows/tests-bin
prefix_c="$WINEPREFIX/drive_c"
product='Quendal Extended Linearization'
publisher=Marrowick
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\QuendalLinearization'
product_key="Software\\$publisher\\$product"
progid=Marrowick.QuendalLinearization.Density
user_environment='Environment'
system_environment='System\CurrentControlSet\Control\Session Manager\Environment'
# The version the build gives the programs: the newest release in CHANGES, which is also the
# project's version in the build's cache.
version=$(sed -n 's/^\([0-9][0-9.]*\) ([0-9-]*)$/\1/p' CHANGES | head -n 1)
cached_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
help_url=$(sed -n 's/^QUENDAL_HELP_URL:STRING=//p' build-windows/CMakeCache.txt)
fail() { echo "check-windows-installer: $*" >&2; exit 1; }
# The Start-menu entries stay inside the prefix: Wine's menu builder would copy each one into this
# machine's own desktop menu, and keep it there after the uninstall.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
[ -n "$version" ] && [ "$version" = "$cached_version" ] ||
    fail "the newest release in CHANGES ('$version') is not the build's version ('$cached_version')"

# Until every Wine process has ended and wineserver has written the registry to the prefix's .reg
# files, with a generous limit for a busy machine.
settle() {
    timeout 300 wineserver --wait || fail "Wine did not settle within 300 s"
}

# The registry as saved in the prefix: system.reg holds HKLM, user.reg HKCU, keys written with
# doubled backslashes. Key names, one a line, without their time stamps.
reg_keys() {
    sed -n 's/^\[\(.*\)\] [0-9]*$/\1/p' "$WINEPREFIX/$1.reg" | sort
}
reg_file() {
    case $1 in HKLM) echo system ;; HKCU) echo user ;; *) fail "no .reg file for $1" ;; esac
}
# One value of a key as "TYPE:DATA": str, expand (REG_EXPAND_SZ) or dword, the data unescaped;
# nothing when there is no such value. Names compare without regard to letter case, as Windows's.
reg_value() {
    REG_KEY=$2 REG_NAME=$3 awk '
        function unescape(s) {
            gsub(/\\\\/, "\001", s); gsub(/\\"/, "\"", s); gsub(/\001/, "\\\\", s); return s
        }
        BEGIN {
            # Compared with "/" for each backslash, doubled in the file, single here.
            key = tolower(ENVIRON["REG_KEY"]); gsub(/\\/, "/", key); key = "[" key "] "
            name = ENVIRON["REG_NAME"] == "@" ? "@=" : tolower("\"" ENVIRON["REG_NAME"] "\"=")
        }
        /^\[/ { line = tolower($0); gsub(/\\\\/, "/", line)
                inside = substr(line, 1, length(key)) == key; next }
        inside && tolower(substr($0, 1, length(name))) == name {
            data = substr($0, length(name) + 1)
            if (data ~ /^dword:/) { print data; exit }
            if (data ~ /^str\(2\):"/) { print "expand:" unescape(substr(data, 9, length(data) - 9)); exit }
            if (data ~ /^"/) { print "str:" unescape(substr(data, 2, length(data) - 2)); exit }
            print "other:" data; exit
        }' "$WINEPREFIX/$(reg_file "$1").reg"
}
expect_value() {
    local what=$1 root=$2 key=$3 name=$4 expected=$5 actual
    actual=$(reg_value "$root" "$key" "$name")
    [ "$actual" = "$expected" ] || fail "$what: $root\\$key $name is '$actual', not '$expected'"
}
# The folders and files of drive_c, less Windows itself and the temporary folders (where the
# uninstaller runs a copy of itself, as every NSIS uninstaller does).
tree_of_c() {
    (cd "$prefix_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print) |
        sort
}
environment_of() { [ "$1" = HKLM ] && echo "$system_environment" || echo "$user_environment"; }
# Sets the mode's PATH value ("TYPE:DATA" as reg_value gives it; empty: no value) for a case.
set_path() {
    local root=$1 value=$2 key
    key="$root\\$(environment_of "$root")"
    if [ -z "$value" ]; then
        wine reg delete "$key" /v Path /f >/dev/null 2>&1 || true
    else
        local type=REG_SZ
        [ "${value%%:*}" = expand ] && type=REG_EXPAND_SZ
        wine reg add "$key" /v Path /t "$type" /d "${value#*:}" /f >/dev/null
    fi
    settle
    [ "$(reg_value "$root" "$(environment_of "$root")" Path)" = "$value" ] ||
        fail "could not set $root's PATH to '$value'"
}

# One installation and uninstallation. $path_before: the mode's PATH to start from (empty: none;
# "-": leave it as it is); $path_added: what the installation should make of it, with FOLDER
# standing for the install folder; $uninstall_mode: the uninstaller's option, or nothing to let it
# find its mode; $installs: 2 to install over the first installation, as an update does.
check_case() {
    local name=$1 mode=$2 root=$3 folder=$4 menu=$5 options=$6 path_before=$7 path_added=$8
    local uninstall_mode=$9 start_programs=${10} installs=${11}
    local environment unix_folder
    environment=$(environment_of "$root")
    local times=""
    [ "$installs" = 1 ] || times=", $installs times"
    echo "== $name: installer /$mode $options$times"
    [ "$path_before" = - ] || set_path "$root" "$path_before"
    settle
    path_before=$(reg_value "$root" "$environment" Path)
    local user_keys system_keys tree
    user_keys=$(reg_keys user)
    system_keys=$(reg_keys system)
    tree=$(tree_of_c)

    local status i
    for ((i = 1; i <= installs; i++)); do
        status=0
        # shellcheck disable=SC2086 # the options are words
        wine "$(winepath -w "$bin/quendal-linearization-setup.exe")" /S "/$mode" $options ||
            status=$?
        settle
        [ "$status" = 0 ] || fail "$name: installation $i exited with status $status"
    done

    # The files, the Start-menu entry and "Open with".
    expect_value "$name" "$root" "$product_key" InstallDir "str:$folder"
    unix_folder=$(winepath -u "$folder") ||
        fail "$name: winepath cannot name $folder (exit status $?)"
    unix_folder=${unix_folder%/}
    local files=(quendal-linearization.exe quendal-convert.exe uninstall.exe)
    # The chart writer and its font, where the build has them; the manual's pages.
    [ -f "$bin/quendal-chart-writer.dll" ] && files+=(quendal-chart-writer.dll DejaVuSans.ttf)
    [ -f "$bin/manual/index.html" ] && files+=(manual/index.html manual/window.html manual/windows.html)
    for f in "${files[@]}"; do
        [ -f "$unix_folder/$f" ] || fail "$name: $f is missing"
    done
    if [ -f "$bin/quendal-chart-writer.dll" ]; then
        # The installed converter makes a chart through the installed module.
        local charts
        charts=$(mktemp -d)
        (cd "$charts" && wine "$folder\\quendal-convert.exe" --make-chart chart.tif --seed 1 \
            >/dev/null 2>&1) || fail "$name: the installed converter made no chart"
        [ -s "$charts/chart.tif" ] || fail "$name: the installed converter wrote no chart"
        rm -rf "$charts"
    fi
    [ "$(basename "$unix_folder")" = "$product" ] || fail "$name: installed to $unix_folder"
    [ -f "$menu/$product.lnk" ] || fail "$name: no Start-menu entry '$product'"
    expect_value "$name" "$root" 'Software\Classes\.txt\OpenWithProgids' "$progid" "str:"
    expect_value "$name" "$root" "Software\\Classes\\$progid\\shell\\open\\command" "@" \
        "str:\"$folder\\quendal-linearization.exe\" \"%1\""
    expect_value "$name" "$root" 'Software\Classes\Applications\quendal-linearization.exe' \
        FriendlyAppName "str:$product"

    # The Apps entry: the product's one name, the build's version, the installed size.
    expect_value "$name" "$root" "$uninstall_key" DisplayName "str:$product"
    expect_value "$name" "$root" "$uninstall_key" DisplayVersion "str:$version"
    expect_value "$name" "$root" "$uninstall_key" Publisher "str:$publisher"
    expect_value "$name" "$root" "$uninstall_key" DisplayIcon \
        "str:$folder\\quendal-linearization.exe,0"
    expect_value "$name" "$root" "$uninstall_key" InstallLocation "str:$folder"
    expect_value "$name" "$root" "$uninstall_key" URLInfoAbout "str:$help_url"
    expect_value "$name" "$root" "$uninstall_key" HelpLink "str:$help_url"
    expect_value "$name" "$root" "$uninstall_key" UninstallString \
        "str:\"$folder\\uninstall.exe\" /$mode"
    expect_value "$name" "$root" "$uninstall_key" NoModify dword:00000001
    expect_value "$name" "$root" "$uninstall_key" NoRepair dword:00000001
    local size_value size_kb bytes files_kb
    size_value=$(reg_value "$root" "$uninstall_key" EstimatedSize)
    [[ $size_value == dword:* ]] || fail "$name: EstimatedSize is '$size_value'"
    size_kb=$((16#${size_value#dword:}))
    bytes=$(find "$unix_folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
    files_kb=$(((bytes + 1023) / 1024))
    [ "$size_kb" -gt 0 ] && [ $((size_kb - files_kb)) -le $((files_kb / 100 + 1)) ] &&
        [ $((files_kb - size_kb)) -le $((files_kb / 100 + 1)) ] ||
        fail "$name: EstimatedSize is $size_kb KB, the installed files take $files_kb KB"

    # PATH: the install folder added at the end, the other entries and the value's type untouched.
    local expected_path=${path_added//FOLDER/$folder}
    [ "$path_added" = - ] && expected_path=$path_before
    expect_value "$name" "$root" "$environment" Path "$expected_path"
    # A new console finds the converter by its name alone; Wine 8 itself reads at most 1023
    # characters of each PATH value into a new process's environment, so not past that.
    local path_data=${expected_path#*:}
    if [ "$path_added" != - ] && [ "${#path_data}" -le 1023 ]; then
        wine cmd /c 'quendal-convert --version' 2>/dev/null | tr -d '\r' | grep -qF "$version" ||
            fail "$name: quendal-convert is not found through PATH"
        settle
    fi

    if [ "$start_programs" = yes ]; then
        # The installed window opens a density file named on its command line.
        QUENDAL_WINDOW_EXE="$folder\\quendal-linearization.exe" \
            wine "$(winepath -w "$tests/win32_window_tests.exe")" \
            --gtest_filter='*OpensTheFileNamedOnTheCommandLine*' >/dev/null ||
            fail "$name: the installed window did not open a file"
        settle
    fi

    echo "== $name: uninstaller ${uninstall_mode:-(its own mode)}"
    # shellcheck disable=SC2086 # no option at all when empty
    status=0
    wine "$folder\\uninstall.exe" /S $uninstall_mode || status=$?
    settle
    [ "$status" = 0 ] || fail "$name: the uninstaller exited with status $status"
    [ ! -e "$unix_folder" ] || fail "$name: $unix_folder is left behind"
    [ ! -e "$menu/$product.lnk" ] || fail "$name: the Start-menu entry is left"
    expect_value "$name" "$root" "$environment" Path "$path_before"
    local left
    left=$( (comm -13 <(echo "$user_keys") <(reg_keys user) | sed 's/^/HKCU\\\\/'
        comm -13 <(echo "$system_keys") <(reg_keys system) | sed 's/^/HKLM\\\\/') |
        sed 's/\\\\/\\/g')
    [ -z "$left" ] || fail "$name: keys are left behind:"$'\n'"$left"
    # Nothing that was there before is taken away with them.
    local gone
    gone=$( (comm -23 <(echo "$user_keys") <(reg_keys user)
        comm -23 <(echo "$system_keys") <(reg_keys system)) |
        grep -E '^Software\\\\(Classes|Microsoft\\\\Windows\\\\CurrentVersion\\\\(App Paths|Uninstall))|Environment$' ||
        true)
    gone=$(sed 's/\\\\/\\/g' <<<"$gone")
    [ -z "$gone" ] || fail "$name: keys that were there before are gone:"$'\n'"$gone"
    local extra
    extra=$(comm -13 <(echo "$tree") <(tree_of_c))
    [ -z "$extra" ] || fail "$name: left in drive_c:"$'\n'"$extra"
}

settle
original_user_path=$(reg_value HKCU "$user_environment" Path)
system_menu="$prefix_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_folder="$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs\\$product"
user_menu="$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
system_folder="C:\\Program Files\\$product"
system_path=$(reg_value HKLM "$system_environment" Path)
[[ $system_path == expand:* ]] || fail "Wine's PATH is '$system_path'"

# name mode root folder menu options PATH-before PATH-after uninstall-option start-programs installs
check_case "all users" AllUsers HKLM "$system_folder" "$system_menu" /Converter \
    - "$system_path;FOLDER" /AllUsers yes 1
# Installed twice: the second finds its keys and its PATH entry there already.
check_case "current user, no PATH of its own" CurrentUser HKCU "$user_folder" "$user_menu" \
    /Converter "" "expand:FOLDER" /CurrentUser yes 2
# A plain-string PATH ending in a separator: its type stays, and so does the separator.
check_case "current user, a PATH of its own" CurrentUser HKCU "$user_folder" "$user_menu" \
    /Converter 'str:C:\Tools;%USERPROFILE%\bin;' 'str:C:\Tools;%USERPROFILE%\bin;FOLDER' "" no 1
check_case "current user, on PATH already" CurrentUser HKCU "$user_folder" "$user_menu" \
    /Converter "expand:C:\\Tools;${user_folder,,}\\;D:\\" - /CurrentUser no 1
check_case "current user, PATH declined" CurrentUser HKCU "$user_folder" "$user_menu" \
    "/Converter /NoPath" 'expand:C:\Tools' - /CurrentUser no 1
# PATHs longer than NSIS's strings (1024 characters), one of them only once the folder is added:
# the folder appended all the same, and after the uninstall PATH exactly as it was.
long_path=$(printf 'C:\\Long\\Folder%03d;' $(seq 1 200))
check_case "current user, a PATH of 3000 characters" CurrentUser HKCU "$user_folder" \
    "$user_menu" /Converter "expand:${long_path:0:3000}" "expand:${long_path:0:3000};FOLDER" \
    /CurrentUser no 1
check_case "current user, a PATH of 1020 characters" CurrentUser HKCU "$user_folder" \
    "$user_menu" /Converter "str:${long_path:0:1020}" "str:${long_path:0:1020};FOLDER" "" no 1
# The folder far into a long PATH, in other letters and with a trailing backslash: not added again.
check_case "current user, on a long PATH already" CurrentUser HKCU "$user_folder" "$user_menu" \
    /Converter "expand:${long_path:0:2000};${user_folder^^}\\;D:\\" - /CurrentUser no 1

# A long system PATH, as many machines have: last, as Wine then cuts the environment's PATH.
check_case "all users, a system PATH of 3000 characters" AllUsers HKLM "$system_folder" \
    "$system_menu" /Converter "expand:${long_path:0:3000}" "expand:${long_path:0:3000};FOLDER" \
    /AllUsers no 1

set_path HKLM "$system_path"
set_path HKCU "$original_user_path"
echo "check-windows-installer: all checks passed"
