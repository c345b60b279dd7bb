#!/usr/bin/env bash
# Takes a picture of Morvane.exe's main window under Wine, with the caption and frame Wine
# draws for it: builds the program if needed, starts it on a virtual screen inside a Wine
# virtual desktop (Wine draws a window's frame only there), waits for its window, saves the
# part of the desktop the window covers and ends everything it started.
#
#   scripts/screenshot-windows.sh [output.png] [build folder]
#
# The picture is screenshot-windows.png and the build folder build-windows/ unless given
# (a Windows build: scripts/build-windows.sh). The program runs in the build folder's own
# Wine prefix, as its tests do. The window's size follows the fonts of that prefix, so the
# picture is cut to the window rather than to a desktop of a fixed size. Needs Xvfb,
# xwininfo (x11-utils) and ImageMagick's import.
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=scripts/version.sh
source "$(dirname "$0")/version.sh"

output=${1:-screenshot-windows.png}
case $output in
    /*) ;;
    *) output=$PWD/$output ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build-windows}
case $build in
    /*) ;;
    *) build=$PWD/$build ;;
esac
desktop_size=800x600
# The main window's title names the version.
title="Morvane $(morvane_version "$root")"

# Configure when there is no build yet; the program is brought up to date either way.
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DMORVANE_GUI=ON >/dev/null
fi
cmake --build "$build" --target Morvane

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all

xvfb=""
program=""
cleanup() {
    if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
        # Closed as a user closes it, from inside its desktop; the desktop ends with its
        # last window.
        (cd "$build" && timeout 20 wine explorer /desktop=Morvane taskkill /im Morvane.exe \
            >/dev/null 2>&1) || true
        for _ in $(seq 100); do
            if ! kill -0 "$program" 2>/dev/null; then
                break
            fi
            sleep 0.1
        done
        kill "$program" 2>/dev/null || true
    fi
    # Whatever of Wine is still on the screen goes with it.
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    # The prefix's server ends a few seconds after its last program, with its services.
    timeout 20 wineserver -w 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb screenshot-windows.sh 1024x768

# The first start in a build folder makes its Wine prefix, which takes a while.
log=$build/screenshot-windows.log
(cd "$build" && exec "$root/cmake/wine-run.sh" "$WINEPREFIX" explorer \
    "/desktop=Morvane,$desktop_size" Morvane.exe) >"$log" 2>&1 &
program=$!

# The line of a window in the window tree, by its title.
window_line() {
    xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | head -n 1 || true
}
shown=""
for _ in $(seq 1200); do
    line=$(window_line "$title")
    if [ -n "$line" ] &&
        xwininfo -id "$(awk '{ print $1 }' <<<"$line")" | grep -q "Map State: IsViewable"; then
        shown=$line
        break
    fi
    if ! kill -0 "$program" 2>/dev/null; then
        echo "screenshot-windows.sh: Morvane ended before its window was shown" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "screenshot-windows.sh: no \"$title\" window was shown within two minutes" >&2
    exit 1
fi

# The window's place on the desktop, frame included: WxH+X+Y, as the tree lists it. It must
# lie wholly on the desktop, or the picture would lose a part of it.
geometry=$(grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' <<<"$shown" | head -n 1)
IFS='x+' read -r window_w window_h window_x window_y <<<"$geometry"
IFS=x read -r desktop_w desktop_h <<<"$desktop_size"
if ((window_x < 0 || window_y < 0 || window_x + window_w > desktop_w ||
    window_y + window_h > desktop_h)); then
    echo "screenshot-windows.sh: the window ($geometry) does not lie wholly on the" \
        "${desktop_size} desktop" >&2
    exit 1
fi

sleep 1 # let it paint
desktop=$(window_line "Morvane - Wine desktop" | awk '{ print $1 }')
mkdir -p "$(dirname "$output")"
import -window "$desktop" -crop "$geometry" +repage "$output"
echo "Saved $output"
