# shellcheck shell=bash
# Sourced by the package tests: makes the .deb from a built tree with cpack, as
# scripts/package.sh does, into a folder of the caller's.
#   make_deb BUILD_DIR OUT_DIR
# Sets deb to the one package made; exits 1, after saying why, when there is not exactly one.
make_deb() {
    local build=$1 out=$2
    if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.cpack.log" 2>&1; then
        cat "$out.cpack.log"
        echo "FAILED: cpack could not make the package"
        exit 1
    fi
    local debs=("$out"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "FAILED: cpack made ${#debs[@]} .deb files, expected one: ${debs[*]}"
        exit 1
    fi
    # shellcheck disable=SC2034 # the caller's result
    deb=${debs[0]}
}
