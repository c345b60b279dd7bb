#!/usr/bin/env bash
# Builds the Win32 view's benchmarks for 64-bit Windows with MinGW-w64 and prints their
# figures, run under Wine on a virtual screen (one is started when DISPLAY is not set):
#
#   scripts/bench-windows.sh [benchmark options...]
#
# The options go to the benchmark program, for example --benchmark_repetitions=5. The build
# folder is build-windows-bench/; the figures are kept in its bench-windows.txt too. Google
# Benchmark is built from Debian's source package, fetched into build-windows-bench/_deps/ on
# the first run with apt (from its own list of sources: the system's apt settings stay as
# they are).
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=$root/build-windows-bench
deps=$build/_deps
benchmark_source=$deps/benchmark

# What the cross build and Wine need; apt is only asked for what is missing.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 xvfb dpkg-dev
    librsvg2-bin imagemagick)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# Google Benchmark's sources, once: Debian's source package, with Debian's patches applied.
# apt checks the files against the signed index of Debian's sources.
if [ ! -f "$benchmark_source/CMakeLists.txt" ]; then
    echo "Fetching Google Benchmark's sources into $deps"
    fetch=$deps/apt
    rm -rf "$fetch" "$benchmark_source"
    mkdir -p "$fetch/lists/partial"
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$fetch/sources.list"
    apt_options=(-o "Dir::Etc::SourceList=$fetch/sources.list" -o "Dir::Etc::SourceParts=-"
        -o "Dir::State::Lists=$fetch/lists" -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" -qq update
    (cd "$fetch" && apt-get "${apt_options[@]}" -qq source --download-only benchmark)
    dsc=$(ls "$fetch"/benchmark_*.dsc)
    # The package's signature needs Debian's developer keys, which the machine may lack;
    # the index the files were checked against is signed. dpkg-source says so in its log.
    if ! dpkg-source -x "$dsc" "$benchmark_source" >"$fetch/dpkg-source.log" 2>&1; then
        cat "$fetch/dpkg-source.log" >&2
        exit 1
    fi
    # dpkg-source leaves a copy of the upstream tarball beside the sources.
    rm -rf "$fetch/lists" "$deps"/benchmark_*.orig.tar.*
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCHMARKS=ON \
    -DMORVANE_BENCHMARK_SOURCE="$benchmark_source" >/dev/null
cmake --build "$build" --target morvane_win32_bench --parallel 2

# Wine draws its windows on X: a virtual screen when there is none.
xvfb=""
cleanup() {
    # The Wine processes of the build's prefix (its services) end with the run, and so does
    # a virtual screen started here.
    WINEPREFIX=$build/wine wineserver -k 2>/dev/null || true
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_xvfb bench-windows.sh 1280x1024
fi

# The benchmark runs inside a Wine virtual desktop, where windows belong to Wine as they
# belong to Windows. On a bare X screen they are the X server's top-level windows, and with
# no window manager there Wine waits two seconds for each one it hides or destroys.
output=$build/bench-windows.txt
(cd "$build/bench/win32" && "$root/cmake/wine-run.sh" "$build/wine" explorer \
    /desktop=MorvaneBench,1280x1024 morvane_win32_bench.exe "$@") | tee "$output"
# The desktop does not pass on the program's exit status: a run that failed shows in what
# it printed.
if grep -q "ERROR OCCURRED" "$output" || ! grep -q "^BM_" "$output"; then
    echo "bench-windows.sh: the benchmarks failed" >&2
    exit 1
fi
