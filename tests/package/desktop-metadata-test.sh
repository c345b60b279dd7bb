#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo as they are installed, checked by the
# validators the desktops' own tools use: not a single hint from desktop-file-validate, and
# no warning or error from appstreamcli (its notes of type "info" and "pedantic" are shown,
# not failed). There is no network here, so links are not followed.
#
#   desktop-metadata-test.sh DESKTOP_FILE METAINFO_FILE
#
# Exits 77 (a skipped test) when a validator is missing.
set -uo pipefail

desktop=$1
metainfo=$2

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

failures=0

said=$(desktop-file-validate "$desktop" 2>&1)
code=$?
if [ $code -ne 0 ] || [ -n "$said" ]; then
    failures=$((failures + 1))
    echo "FAILED: desktop-file-validate $(basename "$desktop") (exit code $code):"
    echo "$said"
else
    echo "ok: desktop-file-validate $(basename "$desktop") has nothing to say"
fi

said=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1)
code=$?
echo "$said"
if [ $code -ne 0 ] || grep -qE '^[EW]: ' <<<"$said"; then
    failures=$((failures + 1))
    echo "FAILED: appstreamcli validate $(basename "$metainfo") (exit code $code)"
else
    echo "ok: appstreamcli validate $(basename "$metainfo")"
fi

exit $((failures > 0))
