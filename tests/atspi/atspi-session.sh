#!/usr/bin/env bash
# Runs a command as a screen reader's session has it: a virtual X screen, a D-Bus session bus,
# the accessibility bus with its registry, and accessibility switched on the way a screen
# reader switches it on (org.a11y.Status IsEnabled), so the program's AT-SPI bridge starts
# as it does for Orca. The program is shown with its real window system (xcb), whatever
# QT_QPA_PLATFORM the caller had.
#   atspi-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"

if [ -z "${MORVANE_ATSPI_INNER:-}" ]; then
    start_xvfb atspi-session.sh 1280x1024
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    export MORVANE_ATSPI_INNER=1
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE
export QT_QPA_PLATFORM=xcb
# A home of its own: the program's settings and window places start fresh and stay here.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The bus launcher starts on the first call, as the desktop starts it for a screen reader.
for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
"$@"
