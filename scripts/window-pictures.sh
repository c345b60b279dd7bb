#!/usr/bin/env bash
# Takes a picture of every window of the program in both views, each drawn with the same
# fixed fight, so that two versions of the program can be compared picture by picture:
# qt/NAME.png from the Qt view (offscreen), qt-150/NAME.png and qt-200/NAME.png from the Qt
# view scaled by 1.5 and 2 (QT_SCALE_FACTOR, with the font DPI to match, QT_FONT_DPI 144 and
# 192: each checked by the test that takes it for whole list frames, labels inside their
# group frames and value boxes that show their figures whole), and win32-DPI/NAME.png from
# the Windows view under
# Wine on a virtual screen at 96, 144 and 192 dpi (each in a Wine prefix of its own, set to
# that DPI as tests/win32/run-at-dpi.sh sets it). Every Windows picture's window is checked
# whole by the test that takes it (its controls where the template puts them and inside it,
# its labels' and its value displays' texts whole, its drawn controls pixel by pixel), and the
# script checks that each window grows with the DPI in proportion. With a second folder of such
# pictures, says which pictures differ and by how many pixels.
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
dpis="96 144 192"
mkdir -p "$1/qt" "$1/qt-150" "$1/qt-200"
for dpi in $dpis; do
    mkdir -p "$1/win32-$dpi"
done
output=$(cd "$1" && pwd)

cmake --build "$root/build" --parallel 2 --target morvane_gui_tests >/dev/null
MORVANE_PICTURES="$output/qt" QT_QPA_PLATFORM=offscreen "$root/build/tests/morvane_gui_tests" \
    --gtest_filter='WindowPictures.*' >/dev/null
# The same windows at the fractional scale of 1.5 and at 2; the test that takes them fails
# on a window not whole at its scale.
for scale in 150:1.5:144 200:2:192; do
    IFS=: read -r name factor fontDpi <<<"$scale"
    qtLog=$(mktemp)
    if ! MORVANE_PICTURES="$output/qt-$name" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor \
        QT_FONT_DPI=$fontDpi "$root/build/tests/morvane_gui_tests" \
        --gtest_filter='WindowPictures.*' >"$qtLog" 2>&1; then
        cat "$qtLog" >&2
        rm -f "$qtLog"
        echo "window-pictures.sh: the Qt windows at a scale of $factor are not whole (above)" >&2
        exit 1
    fi
    rm -f "$qtLog"
done

cmake --build "$root/build-windows" --parallel 2 --target morvane_win32_gui_tests >/dev/null
xvfb=""
log=$(mktemp)
trap 'rm -f "$log"; if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi' EXIT
# Room for the largest window at 192 dpi.
start_xvfb window-pictures.sh 2560x2048
for dpi in $dpis; do
    if [ "$dpi" = 96 ]; then
        prefix="$root/build-windows/wine"
    else
        prefix="$root/build-windows/wine-${dpi}dpi"
    fi
    if ! (cd "$root/build-windows/tests/win32" &&
        MORVANE_PICTURES="Z:$output/win32-$dpi" \
            sh "$root/tests/win32/run-at-dpi.sh" "$root/cmake/wine-run.sh" "$prefix" "$dpi" \
            morvane_win32_gui_tests.exe --gtest_filter='WindowPicturesWin32.*' >"$log" 2>&1); then
        cat "$log" >&2
        echo "window-pictures.sh: the windows at $dpi dpi are not whole (above)" >&2
        exit 1
    fi
    WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
    for bmp in "$output/win32-$dpi"/*.bmp; do
        convert "$bmp" "${bmp%.bmp}.png"
        rm -f "$bmp"
    done
done
echo "Saved the pictures in $output"

# Each window grows with the DPI: larger at 144 than at 96 and at 192 than at 144, each side
# within 5 % of the DPI's proportion to 96 (the dialog units are whole pixels of the font).
status=0
for picture in "$output"/win32-96/*.png; do
    name=$(basename "$picture")
    sizes=""
    for dpi in $dpis; do
        sizes="$sizes $dpi $(identify -format '%w %h' "$output/win32-$dpi/$name")"
    done
    if ! report=$(awk -v name="$name" 'BEGIN {
            n = split(ARGV[1], f, " "); ok = 1; line = name ":";
            for (i = 1; i <= n; i += 3) {
                line = line sprintf(" %s dpi %sx%s", f[i], f[i + 1], f[i + 2]);
                if (i > 1) {
                    if (f[i + 1] <= w || f[i + 2] <= h) ok = 0;
                    ratio = f[i] / f[1];
                    for (k = 1; k <= 2; ++k) {
                        d = f[i + k] / f[1 + k] / ratio;
                        if (d < 0.95 || d > 1.05) ok = 0;
                    }
                }
                w = f[i + 1]; h = f[i + 2];
            }
            print line (ok ? "" : "  <- not in proportion");
            exit ok ? 0 : 1 }' "$sizes"); then
        status=1
    fi
    echo "$report"
done
if [ "$status" != 0 ]; then
    echo "window-pictures.sh: a window does not grow with the DPI in proportion" >&2
    exit 1
fi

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
