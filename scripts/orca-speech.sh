#!/usr/bin/env bash
# Records what the Orca screen reader says as a user goes through Morvane with the keyboard:
# the main window, a weapon picked from the picker, a fight, Fight Statistics with a weapon
# ranking, and What If with its chart's cursor moved. Orca runs on a virtual screen with its
# own session and accessibility bus (tests/atspi/atspi-session.sh) and a preferences folder of
# its own; its words are read from its debug log ("SPEECH OUTPUT" lines) into a text file.
#
#   scripts/orca-speech.sh [speech.txt] [build folder]
#
# The text is orca-speech.txt and the build folder build/ unless given. Orca and
# speech-dispatcher are not needed by the tests, so scripts/install-deps.sh leaves them out:
# this script installs them (apt-get, as root or through sudo) when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
output="$(realpath -m "${1:-orca-speech.txt}")"
build="$(realpath -m "${2:-$root/build}")"
program="$build/Morvane"

if [ ! -x "$program" ]; then
    echo "orca-speech.sh: no program at $program; build it first (scripts/build.sh)" >&2
    exit 1
fi

missing=()
command -v orca >/dev/null || missing+=(orca)
command -v speech-dispatcher >/dev/null || missing+=(speech-dispatcher)
if [ "${#missing[@]}" -gt 0 ]; then
    echo "orca-speech.sh: installing ${missing[*]} (the screen reader and its speech server)" >&2
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Orca's debug log, written in the session, holds every utterance with its time.
MORVANE_PROGRAM="$program" ORCA_SPEECH_LOG="$work/orca.debug" ORCA_PREFERENCES="$work/orca" \
    "$root/tests/atspi/atspi-session.sh" /usr/bin/python3 "$root/scripts/orca-speech-drive.py"
sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\s*{.*$/\1/p; s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *$/\1/p" \
    "$work/orca.debug" >"$output"
echo "orca-speech.sh: $(wc -l <"$output") utterances in $output"
