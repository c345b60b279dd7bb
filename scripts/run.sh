#!/usr/bin/env bash
# A new machine's way to Morvane: installs what is needed, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build -DMORVANE_GUI=ON
exec ./build/Morvane
