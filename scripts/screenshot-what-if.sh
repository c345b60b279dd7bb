#!/usr/bin/env bash
# Takes a picture of the What If window of a warrior who fights with two weapons: its damage
# per second as the level varies, and beside it as the dual wield skill varies, 200 fights a
# point, on a virtual screen: the GUI test that draws both curves through the real Qt windows
# saves them when asked.
#
#   scripts/screenshot-what-if.sh [output.png] [build folder]
#
# The picture is screenshot-what-if.png and the build folder build/ unless given. The README's
# picture is docs/morvane-what-if.png. Needs xvfb-run. Xvfb runs no window manager, so the
# windows have no frame in the picture.
set -euo pipefail

output=${1:-screenshot-what-if.png}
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
    --gtest_filter='WhatIfWindowView.ShowsALevelCurveAndThenASkillCurve'
if [[ ! -s $output ]]; then
    echo "screenshot-what-if.sh: no picture was saved" >&2
    exit 1
fi
echo "Saved $output"
