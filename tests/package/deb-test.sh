#!/usr/bin/env bash
# Makes the .deb from a built tree, unpacks it into a scratch root as dpkg would install it,
# checks what it holds and what it depends on, and starts the unpacked program there on the
# offscreen platform: it must open its main window and find the packaged weapons.dat.
#
#   deb-test.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
#
# Exits 77 (a skipped test) when a tool it needs is missing.
set -euo pipefail

build=$1
source=$2
version=$3
app_id=$4

for tool in cpack dpkg dpkg-deb dpkg-parsechangelog dpkg-shlibdeps file timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

scratch=$(mktemp -d "$build/deb-test.XXXXXX")
scratch=$(realpath "$scratch")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    failures=$((failures + 1))
    echo "FAILED: $*"
}

# -- The package --
# shellcheck source=tests/package/make-deb.sh
source "$(dirname "$0")/make-deb.sh"
make_deb "$build" "$scratch/out"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "morvane_${version}_${arch}.deb" ] ||
    fail "the package is named $(basename "$deb"), expected morvane_${version}_${arch}.deb"

# -- Its control fields --
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer is not a name and an address: $(field Maintainer)"
depends=$(field Depends)
# The linked libraries come from dpkg-shlibdeps; the SVG plugin is loaded at run time.
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
[[ $(field Recommends) =~ fonts-liberation ]] || fail "Recommends lacks fonts-liberation"

# -- What it installs --
root=$scratch/root
dpkg -x "$deb" "$root"
expected=(
    usr/bin/Morvane
    usr/share/morvane/weapons.dat
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/16x16/apps/$app_id.png"
    "usr/share/icons/hicolor/32x32/apps/$app_id.png"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/Morvane.1.gz
    usr/share/doc/morvane/copyright
    usr/share/doc/morvane/changelog.gz
)
# The conventional lower-case command, and its manual page, beside the program's own name.
links=(
    usr/bin/morvane:Morvane
    usr/share/man/man1/morvane.1.gz:Morvane.1.gz
)
for path in "${expected[@]}"; do
    [ -f "$root/$path" ] || fail "the package lacks /$path"
done
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort |
    grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$unexpected" ] || fail "the package holds files nobody asked for: $unexpected"
for link in "${links[@]}"; do
    path=${link%%:*}
    target=${link#*:}
    [ -L "$root/$path" ] && [ "$(readlink "$root/$path")" = "$target" ] ||
        fail "/$path is not a link to $target"
done
unexpected=$(cd "$root" && find . -type l | sed 's|^\./||' | sort |
    grep -vxF -f <(printf '%s\n' "${links[@]%%:*}") || true)
[ -z "$unexpected" ] || fail "the package holds links nobody asked for: $unexpected"

[ -x "$root/usr/bin/Morvane" ] || fail "/usr/bin/Morvane is not executable"
[[ $(file -b "$root/usr/bin/Morvane") =~ ELF.*,\ stripped ]] ||
    fail "/usr/bin/Morvane still carries its symbols: $(file -b "$root/usr/bin/Morvane")"
cmp -s "$root/usr/share/morvane/weapons.dat" "$source/res/weapons.dat" ||
    fail "/usr/share/morvane/weapons.dat is not the shipped weapons.dat"
if [ -f "$root/usr/share/man/man1/Morvane.1.gz" ]; then
    manual=$(gzip -dc "$root/usr/share/man/man1/Morvane.1.gz")
    [[ $manual =~ \.TH\ MORVANE\ 1\ .*\"Morvane\ ${version//./\\.}\" ]] ||
        fail "the manual page does not name Morvane $version in its title line"
    if [[ $manual =~ @[A-Z_]+@ ]]; then
        fail "the manual page has words the build did not fill in: ${BASH_REMATCH[0]}"
    fi
    # The manual names each window and command as the program's windows show it.
    for caption in "Simulate!" "Statistics..." "Fight Statistics" "Run" "Cancel" "Rank Weapons" \
        "Copy" "Save Log As..." "Ctrl+C" "What If..." "Vary:" "Draw" "Fights per point"; do
        grep -qF -- "$caption" <<<"$manual" || fail "the manual page does not name \"$caption\""
    done
fi

# -- The licence, the copyright file and the changelog --
# The copyright file, in Debian's machine-readable format, carries LICENSE's holder and terms.
copyright=$root/usr/share/doc/morvane/copyright
if [ -f "$copyright" ]; then
    holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
    terms=$(sed '1,/^Copyright (c) /d' "$source/LICENSE" | sed '/./,$!d')
    [ "$(head -n 1 "$copyright")" = \
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fail "the copyright file is not in the machine-readable format"
    grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
    # The licence paragraph's text: its lines after "License:", a space before each, "." for
    # a blank line.
    carried=$(sed -n '/^License: /,/^$/{/^License: /d;/^$/d;p}' "$copyright" | sed 's/^ //; s/^\.$//')
    [ "$carried" = "$terms" ] || fail "the copyright file does not carry LICENSE's terms:
$(diff <(echo "$terms") <(echo "$carried") || true)"
fi
changelog=$root/usr/share/doc/morvane/changelog.gz
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" >"$scratch/changelog"
    latest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) || latest="(none)"
    [ "$latest" = "$version" ] ||
        fail "the changelog's latest entry is for $latest, not for $version"
fi
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ "$(head -n 1 "$source/LICENSE")" = "MIT License" ] && grep -qxF \
    "  <project_license>MIT</project_license>" "$metainfo" ||
    fail "the metainfo does not name LICENSE's licence, MIT"
# The desktop entry, its icon and the metainfo name each other by the app id.
desktop=$root/usr/share/applications/$app_id.desktop
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] ||
    fail "the desktop entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo's id is not $app_id"

# -- The unpacked program --
for command in Morvane morvane; do
    version_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$command" \
        --version) || fail "/usr/bin/$command --version failed"
    [ "$version_out" = "Morvane $version" ] || fail "$command --version printed: $version_out"
done

# Started from an empty folder, so the only weapons.dat it can find is the packaged one.
mkdir -m 700 "$scratch/home"
code=0
(cd "$scratch/home" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$scratch/home" timeout 30 "$root/usr/bin/Morvane" --check-start \
    >"$scratch/start.out" 2>"$scratch/start.err") || code=$?
mapfile -t started <"$scratch/start.out"
if [ "$code" -ne 0 ]; then
    fail "the unpacked program's --check-start exited with $code"
fi
[ "${started[0]-}" = "Morvane: the main window \"Morvane $version\" is open" ] ||
    fail "the unpacked program did not open its main window"
[ "${started[1]-}" = "desktop entry: $app_id.desktop" ] ||
    fail "the window does not belong to the packaged desktop entry $app_id.desktop"
found=${started[2]-}
rows=${found#"weapons.dat: $root/usr/share/morvane/weapons.dat, "}
[ "$rows" != "$found" ] && [[ $rows =~ ^[1-9][0-9]*\ rows$ ]] ||
    fail "the unpacked program did not read /usr/share/morvane/weapons.dat"

if [ "$failures" -gt 0 ]; then
    echo "--check-start printed:"
    cat "$scratch/start.out" "$scratch/start.err"
    exit 1
fi
echo "ok: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) installs and starts; Depends: $depends"
