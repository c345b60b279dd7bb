#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh [folder] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel
