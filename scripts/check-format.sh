#!/usr/bin/env bash
# Fails when a C++ source differs from what the repo's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
    find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
clang-format --dry-run -Werror "${sources[@]}"
echo "Formatting: ${#sources[@]} files as .clang-format wants them"
