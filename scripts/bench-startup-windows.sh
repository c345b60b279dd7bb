#!/usr/bin/env bash
# Morvane.exe's start-up and idle memory against a minimal dialog program with as many
# controls (bench/win32/startup), both from a Windows build, started by turns under Wine in a
# virtual desktop on a virtual screen (one is started when DISPLAY is not set):
#
#   scripts/bench-startup-windows.sh [build folder] [probe options...]
#
# The build folder is build-windows unless given (scripts/build-windows.sh makes it); the
# options go to the probe, for example --runs=11. Prints every start, the medians of the time
# to the window shown and of the idle working set, and Morvane's ratios to the minimal
# program's; the figures are kept in the build folder's startup-windows.txt too.
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build=$(cd "$1" && pwd)
    shift
fi
for program in Morvane.exe minimal_dialog.exe bench/win32/startup/startup_probe.exe; do
    if [ ! -f "$build/$program" ]; then
        echo "bench-startup-windows.sh: no $build/$program; build it with scripts/build-windows.sh" >&2
        exit 1
    fi
done

xvfb=""
cleanup() {
    WINEPREFIX=$build/wine wineserver -k 2>/dev/null || true
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_xvfb bench-startup-windows.sh 1280x1024
fi

# The programs start in a Wine virtual desktop, where windows belong to Wine as they belong to
# Windows (on a bare X screen without a window manager Wine waits for each window it hides).
# The probe starts them from Wine's view of the build folder; the Wine server stays up across
# the starts, as Windows does.
output=$build/startup-windows.txt
wine_build="Z:${build//\//\\}"
(cd "$build" && "$root/cmake/wine-run.sh" "$build/wine" explorer \
    /desktop=MorvaneStartup,1280x1024 bench/win32/startup/startup_probe.exe "$@" \
    "$wine_build\\Morvane.exe" "$wine_build\\minimal_dialog.exe") | tee "$output"
# The desktop does not pass on the program's exit status: a run that failed shows in what it
# printed.
if ! grep -q "^ratio" "$output"; then
    echo "bench-startup-windows.sh: the measure failed" >&2
    exit 1
fi
