#!/usr/bin/env bash
# Builds an optimised Morvane with its benchmarks and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DMORVANE_GUI=ON -DMORVANE_TESTS=OFF \
    -DMORVANE_BENCHMARKS=ON
./build-bench/bench/morvane_bench
./build-bench/bench/morvane_qt_bench 2>/dev/null
