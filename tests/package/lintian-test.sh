#!/usr/bin/env bash
# Lintian, Debian's package checker, on the .deb made from a built tree, with every tag shown
# (informational, pedantic and experimental ones too). Any error or warning fails the test;
# the tags that remain are shown, and the package's override file, where there is one, says
# why each tag it silences is wrong for this package.
#
#   lintian-test.sh BUILD_DIR
#
# Exits 77 (a skipped test) when a tool it needs is missing.
set -euo pipefail

build=$1

for tool in cpack dpkg-deb lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

scratch=$(mktemp -d "$build/lintian-test.XXXXXX")
scratch=$(realpath "$scratch")
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=tests/package/make-deb.sh
source "$(dirname "$0")/make-deb.sh"
make_deb "$build" "$scratch/out"

code=0
said=$(lintian --display-info --display-experimental --pedantic --show-overrides \
    --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || code=$?
echo "lintian $(basename "$deb"):"
echo "${said:-(no tag)}"
if [ "$code" -ne 0 ] || grep -qE '^[EW]: ' <<<"$said"; then
    echo "FAILED: lintian reports errors or warnings (exit code $code)"
    exit 1
fi
echo "ok: lintian reports no error and no warning"
