#!/usr/bin/env bash
# Cross-builds Morvane for 64-bit Windows with MinGW-w64 and packs it:
#   build-windows/Morvane.exe, with the unit tests (run them under Wine with
#   `xvfb-run -a ctest --test-dir build-windows`), and in build-windows/packages/
#   Morvane-<version>-win64.zip and the installer Morvane-<version>-win64.msi (wixl).
# build-windows.sh [folder] [extra cmake arguments...]; the folder is build-windows unless given.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build-windows}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DMORVANE_GUI=ON -DMORVANE_TESTS=ON "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

rm -f "$dir"/packages/Morvane-*-win64.zip "$dir"/packages/Morvane-*-win64.msi
(cd "$dir" && cpack >/dev/null)
# cpack's External generator, which makes the MSI, leaves its JSON description beside it.
rm -f "$dir"/packages/Morvane-*-win64.json
for package in "$dir"/packages/Morvane-*-win64.zip "$dir"/packages/Morvane-*-win64.msi; do
    echo "Made $package ($(stat -c %s "$package") bytes)"
done
echo "Morvane.exe: $(stat -c %s "$dir/Morvane.exe") bytes"
