#!/usr/bin/env bash
# Takes a picture of the What If window of a warrior who fights with two weapons: its damage
# per second as the level varies, and beside it as the dual wield skill varies, 200 fights a
# point, on a virtual screen: the GUI test that draws both curves through the real Qt windows
# saves them when asked.
#
#   scripts/screenshot-what-if.sh [output.png] [build folder]
#
# The picture is screenshot-what-if.png and the build folder build/ unless given. The README's
# picture is docs/morvane-what-if.png.
set -euo pipefail
# shellcheck source=scripts/gui-test-picture.sh
source "$(dirname "$0")/gui-test-picture.sh"

gui_test_picture screenshot-what-if.sh 'WhatIfWindowView.ShowsALevelCurveAndThenASkillCurve' \
    "${1:-screenshot-what-if.png}" "${2:-}"
