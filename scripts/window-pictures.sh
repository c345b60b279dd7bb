#!/usr/bin/env bash
# Takes a picture of every window of the program in both views, each drawn with the same
# fixed fight, so that two versions of the program can be compared picture by picture:
# qt/NAME.png from the Qt view (offscreen) and win32/NAME.png from the Windows view under
# Wine on a virtual screen. With a second folder of such pictures, says which pictures differ
# and by how many pixels.
#
#   scripts/window-pictures.sh OUTPUT_FOLDER [BEFORE_FOLDER]
#
# Uses the test programs of build/ and build-windows/ (scripts/build.sh with the GUI and the
# tests; scripts/build-windows.sh), brought up to date first. Needs Xvfb, Wine and
# ImageMagick.
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

if [ $# -lt 1 ]; then
    echo "usage: window-pictures.sh OUTPUT_FOLDER [BEFORE_FOLDER]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1/qt" "$1/win32"
output=$(cd "$1" && pwd)

cmake --build "$root/build" --target morvane_gui_tests >/dev/null
MORVANE_PICTURES="$output/qt" QT_QPA_PLATFORM=offscreen "$root/build/tests/morvane_gui_tests" \
    --gtest_filter='WindowPictures.*' >/dev/null

cmake --build "$root/build-windows" --target morvane_win32_gui_tests >/dev/null
xvfb=""
trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi' EXIT
start_xvfb window-pictures.sh 1280x1024
(cd "$root/build-windows/tests/win32" &&
    MORVANE_PICTURES="$(winepath -w "$output/win32" 2>/dev/null || echo "Z:$output/win32")" \
        "$root/cmake/wine-run.sh" "$root/build-windows/wine" morvane_win32_gui_tests.exe \
        --gtest_filter='WindowPicturesWin32.*' >/dev/null)
WINEPREFIX="$root/build-windows/wine" wineserver -w 2>/dev/null || true
for bmp in "$output"/win32/*.bmp; do
    convert "$bmp" "${bmp%.bmp}.png"
    rm -f "$bmp"
done
echo "Saved the pictures in $output"

if [ $# -ge 2 ]; then
    before=$(cd "$2" && pwd)
    status=0
    for picture in "$before"/*/*.png; do
        name=${picture#"$before"/}
        if [ ! -f "$output/$name" ]; then
            echo "$name: missing"
            status=1
            continue
        fi
        pixels=$(compare -metric AE "$picture" "$output/$name" null: 2>&1 || true)
        echo "$name: $pixels pixels differ"
    done
    exit "$status"
fi
