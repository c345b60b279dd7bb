#!/usr/bin/env bash
# Takes a picture of Morvane's main window on a virtual screen: builds the program if
# needed, starts it under Xvfb, waits for its window, saves the window and ends it.
#
#   scripts/screenshot.sh [output.png] [build folder]
#
# The picture is screenshot.png and the build folder build/ unless given. The README's
# picture is docs/morvane-linux.png. Needs xvfb-run, xwininfo (x11-utils) and ImageMagick's
# import. Xvfb runs no window manager, so the window has no frame in the picture.
set -euo pipefail

output=${1:-screenshot.png}
case $output in
    /*) ;;
    *) output=$PWD/$output ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/version.sh
source "$root/scripts/version.sh"
build=${2:-$root/build}
case $build in
    /*) ;;
    *) build=$PWD/$build ;;
esac
# Configure when there is no build yet, or when it was made without the program's window.
if [[ ! -f $build/build.ninja ]] || ! ninja -C "$build" -t targets all | grep -q '^Morvane:'; then
    cmake -S "$root" -B "$build" -G Ninja -DMORVANE_GUI=ON
fi
ninja -C "$build" Morvane

mkdir -p "$(dirname "$output")"
# The main window's title names the version.
title="Morvane $(morvane_version "$root")"
export MORVANE_BINARY=$build/Morvane MORVANE_SHOT=$output MORVANE_TITLE=$title
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$MORVANE_BINARY" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    # The title is set once the form has opened; wait up to ten seconds for it.
    for _ in $(seq 100); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"$MORVANE_TITLE\""; then
            break
        fi
        if ! kill -0 "$program" 2>/dev/null; then
            echo "screenshot.sh: Morvane ended before its window appeared" >&2
            exit 1
        fi
        sleep 0.1
    done
    if ! xwininfo -root -tree 2>/dev/null | grep -qF "\"$MORVANE_TITLE\""; then
        echo "screenshot.sh: no Morvane window appeared" >&2
        exit 1
    fi
    sleep 0.5  # let it paint
    window=$(xwininfo -root -tree |
        awk -v title="\"$MORVANE_TITLE\"" "index(\$0, title) { print \$1; exit }")
    import -window "$window" "$MORVANE_SHOT"
'
echo "Saved $output"
