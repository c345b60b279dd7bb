#!/usr/bin/env bash
# Takes a picture of the Fight Statistics window after a real run of 1,000 fights and a
# ranking of the shipped weapons.dat, on a virtual screen: the GUI test that plays them
# through the real Qt windows saves the window when asked.
#
#   scripts/screenshot-statistics.sh [output.png] [build folder]
#
# The picture is screenshot-statistics.png and the build folder build/ unless given. The
# README's picture is docs/morvane-statistics.png. Needs xvfb-run. Xvfb runs no window
# manager, so the window has no frame in the picture.
set -euo pipefail

output=${1:-screenshot-statistics.png}
case $output in
    /*) ;;
    *) output=$PWD/$output ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build}
case $build in
    /*) ;;
    *) build=$PWD/$build ;;
esac
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DMORVANE_GUI=ON -DMORVANE_TESTS=ON
fi
ninja -C "$build" morvane_gui_tests

mkdir -p "$(dirname "$output")"
rm -f "$output"
MORVANE_SCREENSHOT="$output" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/morvane_gui_tests" \
    --gtest_filter='StatisticsWindowView.ShowsARunAndTheRankingOfTheShippedWeaponList'
if [[ ! -s $output ]]; then
    echo "screenshot-statistics.sh: no picture was saved" >&2
    exit 1
fi
echo "Saved $output"
