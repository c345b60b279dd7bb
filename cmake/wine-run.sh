#!/bin/sh
# Runs a Windows program under Wine, for ctest and gtest_discover_tests in a cross build:
#   wine-run.sh WINEPREFIX PROGRAM.exe [ARGUMENTS...]
# The Wine prefix is the build folder's own, made quietly on first use: no Mono or Gecko
# prompt, no debug chatter. Parallel tests wait for one another while it is made. Wine draws
# its windows on X, so a display is needed; the scripts start Xvfb for one.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: wine-run.sh WINEPREFIX PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi
# Wine takes only an absolute prefix.
case $1 in
    /*) prefix=$1 ;;
    *) prefix=$PWD/$1 ;;
esac
shift

if [ -z "${DISPLAY:-}" ]; then
    echo "wine-run.sh: Wine needs an X display and DISPLAY is not set; run under a virtual" \
        "one, for example: xvfb-run -a ctest --test-dir <build folder>" >&2
    exit 1
fi

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# Without .NET and a browser engine Wine would offer to download them on first use.
export WINEDLLOVERRIDES="mscoree,mshtml="

ready="$prefix/.morvane-prefix-ready"
if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$ready" ]; then
            # Wine's set-up is chatty even when it works; its words are kept for when it
            # does not.
            if ! wineboot -i >"$prefix.log" 2>&1 || ! wineserver -w; then
                echo "wine-run.sh: could not make the Wine prefix $prefix:" >&2
                cat "$prefix.log" >&2
                exit 1
            fi
            # Wine's own fonts, which a new prefix leaves out: the dialog font "MS Sans
            # Serif" with the metrics the templates are laid out in, and the caption
            # buttons' symbols.
            for font in /usr/share/wine/fonts/*; do
                if [ -f "$font" ]; then
                    cp -n "$font" "$prefix/drive_c/windows/Fonts/"
                fi
            done
            touch "$ready"
        fi
    ) 9>"$prefix.lock"
fi

exec wine "$@"
