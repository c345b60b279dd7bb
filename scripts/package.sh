#!/usr/bin/env bash
# Builds an optimised Morvane and makes its Debian package:
# build-package/packages/morvane_<version>_<architecture>.deb, which installs the program,
# its desktop entry, icons, metainfo, manual page and weapons.dat under /usr. Install it with
#   sudo apt install ./build-package/packages/morvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DMORVANE_GUI=ON -DMORVANE_TESTS=OFF \
    -DMORVANE_BENCHMARKS=OFF
rm -f build-package/packages/*.deb
cpack --config build-package/CPackConfig.cmake >/dev/null
for deb in build-package/packages/*.deb; do
    echo "Made $deb"
    dpkg-deb --field "$deb" Package Version Architecture Depends
done
