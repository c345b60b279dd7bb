#!/usr/bin/env bash
# Fuzzes the weapons.dat reader and the row parse with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time: fuzz.sh [seconds], one minute by default.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVANE_GUI=OFF -DMORVANE_TESTS=OFF -DMORVANE_FUZZ=ON \
    "-DMORVANE_SANITIZERS=address;undefined" >/dev/null
cmake --build build-fuzz --target weapon_list_fuzz --parallel

corpus="build-fuzz/corpus"
mkdir -p "$corpus"
cp res/weapons.dat "$corpus/shipped.dat"
printf '* Bows \r\nName,, 30, 1\r\n\x1aafter' >"$corpus/edges.dat"
# Notepad's encodings: UTF-8 with its mark, UTF-16 with a surrogate pair, an odd last byte.
printf '\xef\xbb\xbf; list\r\n* Bows\r\n' >"$corpus/utf8-mark.dat"
printf '\xff\xfe*\0 \0B\0\r\0\n\0\x3d\xd8\xe1\xdd,\0\x1a\0a' >"$corpus/utf16.dat"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./build-fuzz/fuzz/weapon_list_fuzz -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
