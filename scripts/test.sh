#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds, and runs every test: the unit tests,
# the GUI tests on the offscreen platform and the package tests (the .deb made, unpacked into
# a scratch folder and started there), then all of them again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing the weapons.dat reader.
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

echo "== Fuzz the weapons.dat reader for a minute =="
scripts/fuzz.sh 60
