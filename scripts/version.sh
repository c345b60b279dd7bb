# shellcheck shell=bash
# Sourced by the scripts that need the program's version: the one the project() line of the
# root CMakeLists.txt gives, which the build hands to everything else.
#   morvane_version ROOT   prints it, or fails when that line cannot be read
morvane_version() {
    local version
    version=$(sed -nE 's/^project\(Morvane VERSION ([0-9]+(\.[0-9]+)*)[ )].*/\1/p' \
        "$1/CMakeLists.txt")
    if [ -z "$version" ]; then
        echo "no version in the project() line of $1/CMakeLists.txt" >&2
        return 1
    fi
    echo "$version"
}
