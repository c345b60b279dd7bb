#!/bin/sh
# Runs a Win32 test program under Wine with the screen at another DPI: in a Wine prefix of its
# own, whose setting (HKCU\Control Panel\Desktop, LogPixels) is written before the program
# starts, as Wine reads it when a program starts. The program finds the DPI it is meant to
# have in MORVANE_TEST_DPI.
#   run-at-dpi.sh WINE-RUN PREFIX DPI PROGRAM.exe [ARGUMENTS...]
# WINE-RUN is cmake/wine-run.sh, which makes the prefix on first use.
set -eu

if [ $# -lt 4 ]; then
    echo "usage: run-at-dpi.sh WINE-RUN PREFIX DPI PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi
run=$1
prefix=$2
dpi=$3
shift 3
"$run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null
MORVANE_TEST_DPI=$dpi exec "$run" "$prefix" "$@"
