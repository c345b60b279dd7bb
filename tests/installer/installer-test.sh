#!/usr/bin/env bash
# The Windows packages as a user meets them: makes the zip and the installer from a Windows
# build with cpack, checks what the zip holds, then, in a Wine prefix of its own, installs
# the MSI silently with msiexec, checks the installed files, the Start-menu entry and the
# entry in the list of programs, starts the installed Morvane from its Start-menu entry,
# checks that its window shows and that it runs in the install folder, closes it as a user
# does and waits for it to end. Then the user edits weapons.dat, and the same MSI installed
# again, a rebuild of the same version (a new product code), a repair and an upgrade to a
# higher version each keep the edit and leave one entry in the list of programs; an older
# version is refused, silently and through its dialogs. It uninstalls with msiexec /x and
# checks that nothing is left but the user's weapons.dat. Last, the installer's dialogs,
# driven by the keyboard on the virtual screen: Escape, or Tab to Cancel and Enter, on the
# welcome stops it with nothing installed; Enter installs through the progress to the
# finished dialog; the installed version run again says so; the list of programs' uninstall
# command removes it through the progress to the finished dialog.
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

for tool in cpack wixl msiinfo msibuild wine wineboot wineserver winepath xwininfo xprop xdotool \
    perl cmp timeout; do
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
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
if msiinfo export "$msi" Property | grep -q '^ALLUSERS'; then
    fail "the MSI sets ALLUSERS: it would install for every user"
fi
product_code=$(property "$msi" ProductCode)
[[ $product_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "the MSI has no product code: $product_code"
# Morvane.exe's row carries the program's version, in four parts, and its language.
exe_row=$(msiinfo export "$msi" File | tr -d '\r' | grep -P '^Morvane\.exe\t' || true)
four_parts=$(sed -E 's/^([0-9]+)\.([0-9]+)$/\1.\2.0.0/' <<<"$version" |
    sed -E 's/^([0-9]+)\.([0-9]+)\.([0-9]+)$/\1.\2.\3.0/')
[ "$(cut -f5,6 <<<"$exe_row")" = "$four_parts"$'\t'1033 ] ||
    fail "the MSI's row of Morvane.exe gives no version $four_parts and language 1033: $exe_row"

# A rebuild of the same version: cpack again, which gives the package a new product code.
if ! cpack -G External --config "$build/CPackConfig.cmake" -B "$scratch/rebuilt" \
    >"$scratch/cpack-rebuilt.log" 2>&1; then
    cat "$scratch/cpack-rebuilt.log"
    echo "FAILED: cpack could not make the MSI again"
    exit 1
fi
rebuilt=$scratch/rebuilt/Morvane-$version-win64.msi
made "$rebuilt"
[ "$(property "$rebuilt" ProductCode)" != "$product_code" ] ||
    fail "the rebuilt MSI has the same product code as the first"
# A higher version: the rebuilt package, made version <version>.1 with its own product and
# package codes. Its upgrade rows, made for <version>, take the installed <version> as the
# next release's would.
higher_version=$version.1
higher=$scratch/Morvane-$higher_version-win64.msi
new_code() { tr '[:lower:]' '[:upper:]' </proc/sys/kernel/random/uuid; }
cp "$rebuilt" "$higher"
set_property() { echo "UPDATE \`Property\` SET \`Value\` = '$2' WHERE \`Property\` = '$1'"; }
msibuild "$higher" -q "$(set_property ProductVersion "$higher_version")" \
    -q "$(set_property ProductCode "{$(new_code)}")"
msibuild "$higher" -s "Morvane $higher_version" Harvel "x64;1033" "{$(new_code)}"
[ "$(property "$higher" ProductVersion)" = "$higher_version" ] ||
    fail "could not make the MSI of version $higher_version"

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
lower() { tr '[:upper:]' '[:lower:]' <<<"${1%\\}"; }

# The list of programs: every entry named Morvane, by its key, wherever Windows or Wine
# keeps it (Windows keeps a per-user product's entry under the user's hive, Wine under the
# machine's).
program_entries() {
    local key
    for key in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
        { wine reg query "$key" /s 2>/dev/null || true; } | tr -d '\r' |
            awk '/^HKEY_/ { key = $0 } /^ +DisplayName +REG_SZ +Morvane$/ { print key }'
    done
}
entry_value() { sed -nE "s/^ +$1 +REG_[A-Z_]+ +//p" <<<"$2"; }
# The size the list shows, in KiB: the installed files', rounded up. Windows sets
# EstimatedSize from its own count; Wine writes the package's ARPSIZE as Size and leaves
# EstimatedSize 0.
bytes=0
for file in "${files[@]}"; do
    bytes=$((bytes + $(stat -c %s "$unpacked/$file")))
done
size_kib=$(((bytes + 1023) / 1024))

msi_windows=$(winepath -w "$msi" 2>/dev/null)
# msiexec, silent, logging to the file named after it; prints its exit code. Wine's exit
# codes are the low byte of Windows Installer's.
msiexec_quietly() {
    local log=$1 code=0
    shift
    timeout 120 wine msiexec "$@" /qn /l*v "$(winepath -w "$scratch/$log.log")" || code=$?
    # The installer service may still be finishing its writes when msiexec returns: the
    # prefix's programs end first, so the files are checked as the installation left them.
    timeout 120 wineserver -w 2>/dev/null || true
    echo "$code"
}
# An installer log as text: Windows writes it in UTF-16, Wine in its code page.
read_log() {
    local file=$scratch/$1.log
    if [ "$(head -c 2 "$file" 2>/dev/null | od -An -tx1 | tr -d ' ')" = fffe ]; then
        iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r'
    else
        tr -d '\r' <"$file" 2>/dev/null || true
    fi
}
show_log() { read_log "$1" | tail -n 40; }

code=$(msiexec_quietly install /i "$msi_windows")
if [ "$code" -ne 0 ]; then
    show_log install
    echo "FAILED: msiexec /i exited with $code"
    exit 1
fi
echo "Installed into $install_dir"

# -- What it installed --
# The zip's files, the same bytes, in the user's programs folder and nowhere else.
same_files() {
    local installed file
    installed=$(cd "$install_unix" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
    [ "$installed" = "$(printf '%s\n' "${files[@]}" | sort)" ] ||
        fail "$1: the install folder holds ${installed//$'\n'/ }, expected ${files[*]}"
    for file in "${@:2}"; do
        if ! cmp -s "$install_unix/$file" "$unpacked/$file"; then
            fail "$1: the installed $file is not the zip's:" \
                "$(stat -c '%s bytes' "$install_unix/$file" 2>/dev/null || echo missing) against" \
                "$(stat -c '%s bytes' "$unpacked/$file")"
        fi
    done
}
same_files "the install" "${files[@]}"
program_files_unix=$(unix_path "$(windows_env ProgramFiles)")
[ ! -e "$program_files_unix/Morvane" ] || fail "the installer wrote into Program Files"

# The Start-menu entry starts Morvane.exe in the install folder, where its weapons.dat is.
if [ -f "$start_menu_link" ]; then
    link=$(perl "$here/read-lnk.pl" "$start_menu_link") || fail "the Start-menu entry is no link"
    target=$(sed -n 's/^target=//p' <<<"$link")
    working=$(sed -n 's/^working=//p' <<<"$link")
    [ "$(lower "$target")" = "$(lower "$install_dir\\Morvane.exe")" ] ||
        fail "the Start-menu entry starts \"$target\", not $install_dir\\Morvane.exe"
    [ "$(lower "$working")" = "$(lower "$install_dir")" ] ||
        fail "the Start-menu entry works in \"$working\", not in $install_dir"
else
    fail "there is no Start-menu entry Morvane.lnk in $app_data\\Microsoft\\Windows\\Start Menu\\Programs"
fi

# One entry in the list of programs, of the version installed, which uninstalls it and gives
# its folder and size.
one_program_entry() {
    local step=$1 expected_version=$2 keys entry code
    keys=$(program_entries)
    if [ "$(grep -c . <<<"$keys")" -ne 1 ]; then
        fail "$step: the list of programs has $(grep -c . <<<"$keys") entries for Morvane:" \
            "${keys//$'\n'/ }"
        return
    fi
    entry=$(wine reg query "$keys" 2>/dev/null | tr -d '\r')
    code=${keys##*\\}
    [ "$(entry_value DisplayVersion "$entry")" = "$expected_version" ] ||
        fail "$step: the list of programs gives version $(entry_value DisplayVersion "$entry")," \
            "not $expected_version"
    [ "$(lower "$(entry_value UninstallString "$entry")")" = "$(lower "MsiExec.exe /X$code")" ] ||
        fail "$step: the list of programs does not uninstall with msiexec /x: $entry"
    [ "$(lower "$(entry_value InstallLocation "$entry")")" = "$(lower "$install_dir")" ] ||
        fail "$step: the list of programs gives the folder" \
            "\"$(entry_value InstallLocation "$entry")\", not $install_dir"
    local shown=$(($(entry_value EstimatedSize "$entry")))
    ((shown > 0)) || shown=$(entry_value Size "$entry")
    [ "$shown" = "$size_kib" ] ||
        fail "$step: the list of programs gives the size \"$shown\" KiB, not $size_kib KiB"
}
one_program_entry "the install" "$version"
[[ $(program_entries) == *"$product_code" ]] ||
    fail "the list of programs has no entry for $product_code"

# -- Start it from the Start-menu entry, and close it --
# The windows of a title that a program of this prefix shows: Wine gives each window the
# Unix process id of its program, whose environment names the prefix. Prints each window's
# id and its program's process id.
shown_by_this_prefix() {
    local id program
    for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{ print $1 }'); do
        program=$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [ -n "$program" ] || continue
        tr '\0' '\n' <"/proc/$program/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" ||
            continue
        xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" || continue
        echo "$id $program"
    done
}
title="Morvane $version"
# start opens the link as a double-click in the Start menu does; it returns at once.
wine start "$(winepath -w "$start_menu_link")" >"$scratch/start.log" 2>&1 ||
    fail "start could not open the Start-menu entry: $(cat "$scratch/start.log")"
program=""
for _ in $(seq 600); do
    program=$(shown_by_this_prefix "$title" | awk '{ print $2; exit }')
    [ -z "$program" ] || break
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
# Whatever is still running in the prefix ends before the next install.
timeout 60 wineserver -w || wineserver -k || true

# -- Answering the installer's dialogs --
# msiexec without /qn, as a double-click starts it, shows its dialogs on the virtual screen.
# Each dialog is a window of its own with the installer's title; the keyboard answers the one
# shown.
setup_title="Morvane $version Setup"
# The dialogs of this prefix shown now, one window id a line: the installer's, and Wine's
# message box of an installer's error.
dialogs_shown() {
    {
        shown_by_this_prefix "$setup_title" || true
        shown_by_this_prefix "Install Failed" || true
    } | awk '{ print $1 }'
}
# Records the dialogs of `shown` not seen before; the newest becomes `dialog`.
note_dialogs() {
    local id noted=1
    for id in $shown; do
        grep -qxF "$id" <<<"$seen" && continue
        seen+="$id"$'\n'
        dialog=$id
        noted=0
    done
    return $noted
}
# Waits for the dialog that waits for the user: a dialog shows, no other follows it for a
# second, and the command given holds (the work it shows the end of is done). Every dialog
# shown meanwhile is recorded in `seen`, however quickly it passed. Fails after a minute or
# when msiexec ends.
waiting_dialog() {
    local quiet=0 shown
    dialog=""
    for _ in $(seq 600); do
        shown=$(dialogs_shown)
        if note_dialogs; then
            quiet=0
        elif [ -n "$dialog" ] && grep -qxF "$dialog" <<<"$shown"; then
            quiet=$((quiet + 1))
        fi
        if ((quiet >= 10)) && "$@"; then
            return 0
        fi
        kill -0 "$installer" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
always() { true; }
# Sends keys to the dialog shown, which first takes the keyboard (another program's window on
# the same screen may hold it), and waits for the dialog to go.
press() {
    xdotool windowfocus "$dialog" key "$@"
    for _ in $(seq 200); do
        dialogs_shown | grep -qxF "$dialog" || return 0
        sleep 0.05
    done
    fail "the dialog did not close on $*"
}
# msiexec with its dialogs, in the background, logging to the file named after it.
start_installer() {
    local log=$1
    shift
    seen=""
    wine msiexec "$@" /l*v "$(winepath -w "$scratch/$log.log")" >/dev/null 2>&1 &
    installer=$!
}
# The dialogs the log says the installer showed, in order: a dialog passes too quickly for
# the screen to be asked (the progress of so small an install), and the log names each.
dialogs_logged() {
    read_log "$1" |
        sed -nE 's/^Action start [0-9:]+: ([A-Za-z]+Dlg)\.$/\1/p' | paste -sd ' ' || true
}
# Sets `code` to msiexec's exit code once it has ended.
installer_exit() {
    code=0
    timeout 60 tail --pid="$installer" -f /dev/null || fail "msiexec did not end"
    wait "$installer" || code=$?
    timeout 60 wineserver -w 2>/dev/null || true
}
installed() { [ -e "$install_unix/Morvane.exe" ] && [ -n "$(program_entries)" ]; }
removed() { [ ! -e "$install_unix/Morvane.exe" ] && [ -z "$(program_entries)" ]; }

# -- The user's weapons.dat across installs --
# The user adds a weapon; from then on every step keeps it.
users_weapon="My Own Blade, 12, 30, 1"
printf '%s\r\n' "$users_weapon" >>"$install_unix/weapons.dat"
users_list=$scratch/users-weapons.dat
cp "$install_unix/weapons.dat" "$users_list"
kept_and_one_entry() {
    local step=$1 expected_version=$2
    cmp -s "$install_unix/weapons.dat" "$users_list" ||
        fail "$step replaced the user's weapons.dat: its last line is" \
            "\"$(tail -n 1 "$install_unix/weapons.dat" 2>/dev/null | tr -d '\r')\""
    same_files "$step" Morvane.exe ReadMe.txt LICENSE.txt
    one_program_entry "$step" "$expected_version"
}
step_quietly() {
    local step=$1 log=$2 code
    shift 2
    code=$(msiexec_quietly "$log" "$@")
    if [ "$code" -ne 0 ]; then
        show_log "$log"
        fail "$step: msiexec $* exited with $code"
    fi
}
step_quietly "installing the same MSI again" again /i "$msi_windows"
kept_and_one_entry "installing the same MSI again" "$version"
step_quietly "installing a rebuild of the same version" rebuilt /i "$(winepath -w "$rebuilt")"
kept_and_one_entry "installing a rebuild of the same version" "$version"
# A repair of every feature (REINSTALL=ALL, as msiexec /f asks for one) puts back a missing
# program.
rm "$install_unix/Morvane.exe"
step_quietly "a repair" repair /i "$(winepath -w "$rebuilt")" REINSTALL=ALL
kept_and_one_entry "a repair" "$version"
step_quietly "an upgrade to $higher_version" higher /i "$(winepath -w "$higher")"
kept_and_one_entry "an upgrade to $higher_version" "$higher_version"
# An older version is refused, silently or with its message and the failed dialog, which
# Enter closes, and changes nothing.
code=$(msiexec_quietly older /i "$msi_windows")
[ "$code" -eq $((1603 % 256)) ] || fail "installing the older version exited with $code, not 1603"
start_installer older-dialogs /i "$msi_windows"
if waiting_dialog always; then
    press Return
    if waiting_dialog always; then press Return; else fail "no dialog followed the refusal"; fi
else
    fail "installing the older version showed no message"
fi
installer_exit
[ "$code" -eq $((1603 % 256)) ] ||
    fail "installing the older version through its dialogs exited with $code, not 1603"
[ "$(dialogs_logged older-dialogs)" = "FatalErrorDlg" ] ||
    fail "installing the older version showed $(dialogs_logged older-dialogs)," \
        "not the failed dialog"
newer_installed="A newer version of Morvane is already installed."
msiinfo export "$msi" LaunchCondition | grep -qF "$newer_installed" ||
    fail "the MSI has no message for a newer version installed"
kept_and_one_entry "refusing the older version" "$higher_version"
echo "The user's weapons.dat is kept, with one entry in the list of programs, by installing" \
    "again, a rebuild, a repair and an upgrade; the older version is refused"

# -- Uninstall --
# Everything goes but the user's weapons.dat, which stays with the folders that hold it.
uninstalled() {
    local step=$1 left
    [ -e "$install_unix/weapons.dat" ] || fail "$step removed the user's weapons.dat"
    [ -z "$(find "$install_unix" -mindepth 1 -not -name weapons.dat 2>/dev/null)" ] ||
        fail "$step left in $install_dir: $(ls -A "$install_unix")"
    [ ! -e "$start_menu_link" ] || fail "$step left the Start-menu entry"
    [ -z "$(program_entries)" ] || fail "$step left the entry in the list of programs"
    ! wine reg query 'HKCU\Software\Morvane' >/dev/null 2>&1 ||
        fail "$step left HKEY_CURRENT_USER\\Software\\Morvane"
    left=$(find "$WINEPREFIX/drive_c" -iname '*morvane*' -not -path "$install_unix" 2>/dev/null ||
        true)
    [ -z "$left" ] || fail "$step left: $left"
}
step_quietly "the uninstall" uninstall /x "$(winepath -w "$higher")"
uninstalled "the uninstall"
cmp -s "$install_unix/weapons.dat" "$users_list" ||
    fail "the uninstall changed the user's weapons.dat"

# -- The dialogs of an install and an uninstall --
# Escape on the welcome dialog stops Setup, and so does Tab, which moves from Install to
# Cancel, and Enter: the stopped dialog, Enter, and nothing is installed.
for keys in Escape "Tab Return"; do
    start_installer stop /i "$msi_windows"
    if waiting_dialog always; then
        # shellcheck disable=SC2086 # the keys, one word each
        press $keys
        if waiting_dialog always; then
            press Return
        else
            fail "no dialog followed $keys on the welcome"
        fi
    else
        fail "msiexec /i showed no \"$setup_title\" dialog"
    fi
    installer_exit
    [ "$code" -eq $((1602 % 256)) ] ||
        fail "$keys on the welcome: msiexec exited with $code, not 1602"
    [ "$(dialogs_logged stop)" = "WelcomeDlg UserExitDlg" ] ||
        fail "$keys on the welcome showed $(dialogs_logged stop), not the welcome and the stopped"
    removed || fail "$keys on the welcome: Morvane was installed"
done

# Enter on the welcome installs: the progress, then the finished dialog, which Enter closes.
start_installer install-dialogs /i "$msi_windows"
if waiting_dialog always; then
    press Return
    if waiting_dialog installed; then
        press Return
    else
        fail "the install showed no finished dialog"
    fi
else
    fail "msiexec /i showed no \"$setup_title\" dialog"
fi
installer_exit
[ "$code" -eq 0 ] || fail "the install through its dialogs: msiexec exited with $code"
[ "$(dialogs_logged install-dialogs)" = "WelcomeDlg ProgressDlg ExitDlg" ] ||
    fail "the install showed $(dialogs_logged install-dialogs)," \
        "not the welcome, the progress and the finished dialog"
((dialogs = $(grep -c . <<<"$seen"), dialogs >= 2)) ||
    fail "the install's dialogs were not seen on the screen ($dialogs of them)"
same_files "the install through its dialogs" Morvane.exe ReadMe.txt LICENSE.txt
cmp -s "$install_unix/weapons.dat" "$users_list" ||
    fail "the install through its dialogs replaced the weapons.dat the uninstall kept"
one_program_entry "the install through its dialogs" "$version"
[ -f "$start_menu_link" ] || fail "the install through its dialogs made no Start-menu entry"

# Installed, the same MSI says so; Enter closes it, and Setup stops with Morvane as it was.
start_installer again-dialogs /i "$msi_windows"
if waiting_dialog always; then
    press Return
    if waiting_dialog always; then
        press Return
    else
        fail "no dialog followed \"already installed\""
    fi
else
    fail "msiexec /i of the installed version showed no \"$setup_title\" dialog"
fi
installer_exit
[ "$code" -eq $((1602 % 256)) ] ||
    fail "the installed version again: msiexec exited with $code, not 1602"
[ "$(dialogs_logged again-dialogs)" = "MaintenanceDlg UserExitDlg" ] ||
    fail "the installed version again showed $(dialogs_logged again-dialogs)," \
        "not \"already installed\" and the stopped"
installed || fail "the installed version again: Morvane is no longer installed"

# Uninstall, as the list of programs runs it, with its dialogs: the progress, then the
# finished dialog, which Enter closes.
uninstall_command=$(entry_value UninstallString \
    "$(wine reg query "$(program_entries)" /v UninstallString 2>/dev/null | tr -d '\r')")
read -r -a uninstall_words <<<"$uninstall_command"
start_installer uninstall-dialogs "${uninstall_words[@]:1}"
if waiting_dialog removed; then
    press Return
else
    fail "the uninstall showed no finished dialog"
fi
installer_exit
[ "$code" -eq 0 ] || fail "the uninstall through its dialogs: msiexec exited with $code"
[ "$(dialogs_logged uninstall-dialogs)" = "ProgressDlg ExitDlg" ] ||
    fail "the uninstall showed $(dialogs_logged uninstall-dialogs)," \
        "not the progress and the finished dialog"
uninstalled "the uninstall through its dialogs"
echo "The dialogs show and the keyboard drives them: stop, install, already installed, uninstall"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "ok: Morvane-$version-win64.msi installs for the user, through its dialogs or silently," \
    "starts from the Start menu, keeps the user's weapons.dat and one entry in the list of" \
    "programs through installing again, a rebuild, a repair and an upgrade, and uninstalls" \
    "leaving only that weapons.dat; the zip holds the same files"
