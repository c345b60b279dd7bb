#!/usr/bin/env bash
# The Windows packages as a user meets them: makes the zip and the installer from a Windows
# build with cpack, checks what the zip holds, then, in a Wine prefix of its own, installs
# the MSI silently with msiexec, checks the installed files, the Start-menu entry and the
# entry in the list of programs, starts the installed Morvane from its Start-menu entry,
# checks that its window shows and that it runs in the install folder, closes it as a user
# does and waits for it to end, uninstalls it with msiexec /x and checks that nothing it put
# there is left.
#
#   installer-test.sh BUILD_DIR SOURCE_DIR VERSION
#
# Needs an X display for Wine (run under xvfb-run). Exits 77 (a skipped test) when a tool it
# needs is missing.
set -euo pipefail

build=$(realpath "$1")
source=$(realpath "$2")
version=$3
here=$(dirname "$(realpath "$0")")

for tool in cpack wixl msiinfo wine wineboot wineserver winepath xwininfo xprop perl cmp timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
if [ -z "${DISPLAY:-}" ]; then
    echo "FAILED: Wine needs an X display and DISPLAY is not set; run under a virtual one," \
        "for example: xvfb-run -a ctest --test-dir <build folder>"
    exit 1
fi

scratch=$(mktemp -d "$build/installer-test.XXXXXX")
failures=0
fail() {
    failures=$((failures + 1))
    echo "FAILED: $*"
}

# A prefix of its own, new for each run, so nothing of an earlier run or of the unit tests'
# prefix decides the result. Wine's menu builder would copy the Start-menu entry into the
# host's desktop menu: it is switched off, and the host's menu folders point into the scratch
# folder besides.
export WINEPREFIX=$scratch/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME=$scratch/xdg-data XDG_CONFIG_HOME=$scratch/xdg-config
# The prefix's programs end with the test, however it ends.
cleanup() {
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        timeout 60 wineserver -w 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# -- The packages --
if ! cpack -G "ZIP;External" --config "$build/CPackConfig.cmake" -B "$scratch/out" \
    >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack could not make the packages"
    exit 1
fi
zip=$scratch/out/Morvane-$version-win64.zip
msi=$scratch/out/Morvane-$version-win64.msi
made() {
    [ -f "$1" ] || {
        fail "cpack made no $(basename "$1"); it made: $(ls "$scratch/out")"
        exit 1
    }
}
made "$zip"

# -- The zip --
# One folder: the program, the weapon list beside it, the Read Me and the licence. The texts
# have Windows's line ends, CR LF, on every line, and say what their sources say.
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
unpacked=$scratch/zip/Morvane-$version-win64
files=(Morvane.exe weapons.dat ReadMe.txt LICENSE.txt)
held=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort)
[ "$held" = "$(printf '%s\n' "${files[@]}" | sort)" ] ||
    fail "the zip holds ${held//$'\n'/ }, expected ${files[*]}"
for text in weapons.dat ReadMe.txt LICENSE.txt; do
    [ -f "$unpacked/$text" ] || continue
    # A line feed without a carriage return before it, or a return without a feed after it.
    if LC_ALL=C grep -qP '(?<!\r)\n|\r(?!\n)' -z "$unpacked/$text"; then
        fail "$text in the zip has line ends other than CR LF"
    fi
done
same_text() { [ -f "$1" ] && cmp -s <(tr -d '\r' <"$1") "$2"; }
same_text "$unpacked/weapons.dat" "$source/res/weapons.dat" ||
    fail "weapons.dat in the zip is not the shipped weapons.dat"
same_text "$unpacked/LICENSE.txt" "$source/LICENSE" || fail "LICENSE.txt in the zip is not LICENSE"
# The Read Me names the windows and commands as the program shows them.
for caption in "Statistics..." "Fight Statistics" "Rank Weapons" "Copy" "Save Log As..." \
    "What If..." "Fights per point"; do
    grep -qF -- "$caption" "$unpacked/ReadMe.txt" ||
        fail "the zip's ReadMe.txt does not name \"$caption\""
done

# -- The installer, as a file --
made "$msi"
# 64-bit; for the user who runs it: no administrator rights asked for (the summary's word
# count has bit 8) and no ALLUSERS, which would make it a machine-wide install.
summary=$(msiinfo suminfo "$msi")
grep -qx 'Template: x64;1033' <<<"$summary" || fail "the MSI is not a 64-bit package: $summary"
word_count=$(sed -n 's/^Source: \([0-9]*\).*/\1/p' <<<"$summary")
((word_count & 8)) || fail "the MSI asks for administrator rights (word count $word_count)"
properties=$(msiinfo export "$msi" Property | tr -d '\r')
if grep -q '^ALLUSERS' <<<"$properties"; then
    fail "the MSI sets ALLUSERS: it would install for every user"
fi
product_code=$(sed -n 's/^ProductCode\t//p' <<<"$properties")
[[ $product_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "the MSI has no product code: $product_code"

# -- Install --
echo "Making a Wine prefix for the installer..."
if ! wineboot -i >"$scratch/wineboot.log" 2>&1; then
    cat "$scratch/wineboot.log"
    echo "FAILED: wineboot could not make a prefix"
    exit 1
fi
# A Windows path as the Unix one it is, without the prefix's drive links.
unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null)"; }
windows_env() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
local_app_data=$(windows_env LOCALAPPDATA)
app_data=$(windows_env APPDATA)
install_dir="$local_app_data\\Programs\\Morvane"
install_unix=$(unix_path "$install_dir")
user_programs_unix=$(unix_path "$local_app_data\\Programs")
start_menu_link=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Morvane.lnk")
[ ! -e "$user_programs_unix" ] || fail "a new prefix already has $local_app_data\\Programs"
uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
# The list of programs: Windows keeps a per-user product's entry under the user's hive, Wine
# under the machine's; either is the entry.
program_entry() {
    local hive
    for hive in HKCU HKLM; do
        wine reg query "$hive\\$uninstall_key" 2>/dev/null | tr -d '\r' && return 0
    done
    return 1
}

msi_windows=$(winepath -w "$msi" 2>/dev/null)
code=0
timeout 120 wine msiexec /i "$msi_windows" /qn /l*v "$(winepath -w "$scratch/install.log")" ||
    code=$?
if [ "$code" -ne 0 ]; then
    iconv -f UTF-16LE -t UTF-8 "$scratch/install.log" 2>/dev/null | tail -n 40 || true
    echo "FAILED: msiexec /i exited with $code"
    exit 1
fi
# The installer service may still be finishing its writes when msiexec returns: the prefix's
# programs end first, so the files are checked as the installation left them.
timeout 120 wineserver -w 2>/dev/null || true
echo "Installed into $install_dir"

# -- What it installed --
# The zip's files, the same bytes, in the user's programs folder and nowhere else.
installed=$(cd "$install_unix" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${files[@]}" | sort)" ] ||
    fail "the install folder holds ${installed//$'\n'/ }, expected ${files[*]}"
for file in "${files[@]}"; do
    if ! cmp -s "$install_unix/$file" "$unpacked/$file"; then
        fail "the installed $file is not the zip's:" \
            "$(stat -c '%s bytes' "$install_unix/$file" 2>/dev/null || echo missing) against" \
            "$(stat -c '%s bytes' "$unpacked/$file")"
    fi
done
program_files_unix=$(unix_path "$(windows_env ProgramFiles)")
[ ! -e "$program_files_unix/Morvane" ] || fail "the installer wrote into Program Files"

# The Start-menu entry starts Morvane.exe in the install folder, where its weapons.dat is.
if [ -f "$start_menu_link" ]; then
    link=$(perl "$here/read-lnk.pl" "$start_menu_link") || fail "the Start-menu entry is no link"
    lower() { tr '[:upper:]' '[:lower:]' <<<"${1%\\}"; }
    target=$(sed -n 's/^target=//p' <<<"$link")
    working=$(sed -n 's/^working=//p' <<<"$link")
    [ "$(lower "$target")" = "$(lower "$install_dir\\Morvane.exe")" ] ||
        fail "the Start-menu entry starts \"$target\", not $install_dir\\Morvane.exe"
    [ "$(lower "$working")" = "$(lower "$install_dir")" ] ||
        fail "the Start-menu entry works in \"$working\", not in $install_dir"
else
    fail "there is no Start-menu entry Morvane.lnk in $app_data\\Microsoft\\Windows\\Start Menu\\Programs"
fi

# The entry in the list of programs, which uninstalls it.
if entry=$(program_entry); then
    grep -qE "^ +DisplayName +REG_SZ +Morvane$" <<<"$entry" ||
        fail "the list of programs does not name Morvane: $entry"
    grep -qE "^ +DisplayVersion +REG_SZ +$version$" <<<"$entry" ||
        fail "the list of programs does not give version $version"
    grep -qiE "^ +UninstallString +REG_EXPAND_SZ +MsiExec\.exe /X$product_code$" <<<"$entry" ||
        fail "the list of programs does not uninstall with msiexec /x"
else
    fail "the list of programs has no entry for $product_code"
fi

# -- Start it from the Start-menu entry, and close it --
# The program's main window, by its title, when a program of this prefix shows it: Wine
# gives each window the Unix process id of its program, whose environment names the prefix.
# Prints the process id.
title="Morvane $version"
shown_by_this_prefix() {
    local id program
    for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\":" | awk '{ print $1 }'); do
        program=$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [ -n "$program" ] || continue
        tr '\0' '\n' <"/proc/$program/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" ||
            continue
        xwininfo -id "$id" | grep -q "Map State: IsViewable" || continue
        echo "$program"
        return 0
    done
    return 1
}
# start opens the link as a double-click in the Start menu does; it returns at once.
wine start "$(winepath -w "$start_menu_link")" >"$scratch/start.log" 2>&1 ||
    fail "start could not open the Start-menu entry: $(cat "$scratch/start.log")"
program=""
for _ in $(seq 600); do
    program=$(shown_by_this_prefix) && break
    sleep 0.1
done
if [ -n "$program" ]; then
    echo "The installed Morvane shows its window \"$title\""
    # It runs in the folder the entry names (a Wine program's Unix folder follows its own).
    ran_in=$(readlink "/proc/$program/cwd" || true)
    [ "$ran_in" = "$install_unix" ] || fail "the installed Morvane runs in $ran_in, not in $install_unix"
    # Closed as its close box closes it: taskkill without /f asks its windows to close.
    wine taskkill /im Morvane.exe >/dev/null 2>&1 || fail "taskkill could not ask Morvane to close"
    for _ in $(seq 300); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        fail "the installed Morvane did not end within 30 seconds of being asked to close"
    else
        echo "It closed when asked"
    fi
else
    fail "the installed Morvane showed no \"$title\" window within a minute"
fi
# Whatever is still running in the prefix ends before the uninstall.
timeout 60 wineserver -w || wineserver -k || true

# -- Uninstall --
code=0
timeout 120 wine msiexec /x "$msi_windows" /qn || code=$?
[ "$code" -eq 0 ] || fail "msiexec /x exited with $code"
[ ! -e "$install_unix" ] || fail "the uninstall left $install_dir: $(ls -A "$install_unix")"
[ ! -e "$user_programs_unix" ] || fail "the uninstall left $local_app_data\\Programs, which it made"
[ ! -e "$start_menu_link" ] || fail "the uninstall left the Start-menu entry"
! program_entry >/dev/null || fail "the uninstall left the entry in the list of programs"
! wine reg query 'HKCU\Software\Morvane' >/dev/null 2>&1 ||
    fail "the uninstall left HKEY_CURRENT_USER\\Software\\Morvane"
leftovers=$(find "$WINEPREFIX/drive_c" -iname '*morvane*' 2>/dev/null || true)
[ -z "$leftovers" ] || fail "the uninstall left: $leftovers"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "ok: Morvane-$version-win64.msi installs for the user, starts from the Start menu and" \
    "uninstalls without a trace; the zip holds the same files"
