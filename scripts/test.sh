#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds, and runs every test: the unit tests,
# the GUI tests on the offscreen platform and the package tests (the .deb made, unpacked into
# a scratch folder and started there), then all of them again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests that play fights on threads of their own with
# ThreadSanitizer, then a minute of fuzzing the weapons.dat reader; last the
# Windows build, cross-built with MinGW-w64 and packed, its unit and GUI tests run under Wine
# on a virtual screen.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Formatting =="
scripts/check-format.sh

echo "== Build and test =="
scripts/build.sh build -DMORVANE_GUI=ON -DMORVANE_TESTS=ON -DMORVANE_BENCHMARKS=ON
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$jobs"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DMORVANE_GUI=ON -DMORVANE_TESTS=ON \
    "-DMORVANE_SANITIZERS=address;undefined"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$jobs"

echo "== The threaded tests with ThreadSanitizer =="
scripts/tsan.sh

echo "== Fuzz the weapons.dat reader for a minute =="
scripts/fuzz.sh 60

echo "== Windows: cross-build, pack, and run the unit tests under Wine =="
scripts/build-windows.sh
# Wine draws on X even for a test program. Its server outlives the last program by a moment:
# it is waited for while the virtual screen is still there.
xvfb-run -a bash -c '
    status=0
    ctest --test-dir build-windows --output-on-failure --no-tests=error --parallel "$1" ||
        status=$?
    WINEPREFIX="$PWD/build-windows/wine" wineserver -w 2>/dev/null || true
    exit "$status"' bash "$jobs"
