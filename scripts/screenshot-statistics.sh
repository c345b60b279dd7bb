#!/usr/bin/env bash
# Takes a picture of the Fight Statistics window after a real run of 1,000 fights and a
# ranking of the shipped weapons.dat, on a virtual screen: the GUI test that plays them
# through the real Qt windows saves the window when asked.
#
#   scripts/screenshot-statistics.sh [output.png] [build folder]
#
# The picture is screenshot-statistics.png and the build folder build/ unless given. The
# README's picture is docs/morvane-statistics.png.
set -euo pipefail
# shellcheck source=scripts/gui-test-picture.sh
source "$(dirname "$0")/gui-test-picture.sh"

gui_test_picture screenshot-statistics.sh \
    'StatisticsWindowView.ShowsARunAndTheRankingOfTheShippedWeaponList' \
    "${1:-screenshot-statistics.png}" "${2:-}"
