# shellcheck shell=bash
# Sourced by the scripts that save a picture drawn by a GUI test of the Qt view: builds the GUI
# tests if needed, runs the one test on a virtual screen with MORVANE_SCREENSHOT naming the
# picture, which the test saves when asked, and checks that the picture is there. Xvfb runs no
# window manager, so the windows have no frame in the picture. Needs xvfb-run.
#   gui_test_picture SCRIPT_NAME TEST_FILTER OUTPUT [BUILD_FOLDER]
# A relative OUTPUT or BUILD_FOLDER is taken from the current folder; the build folder is the
# repository's build/ when none is given.
gui_test_picture() {
    local name=$1 filter=$2 output=$3 build=${4:-} root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build=${build:-$root/build}
    case $output in
        /*) ;;
        *) output=$PWD/$output ;;
    esac
    case $build in
        /*) ;;
        *) build=$PWD/$build ;;
    esac
    if [[ ! -f $build/build.ninja ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DMORVANE_GUI=ON -DMORVANE_TESTS=ON
    fi
    ninja -C "$build" morvane_gui_tests

    mkdir -p "$(dirname "$output")"
    rm -f "$output"
    MORVANE_SCREENSHOT="$output" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/morvane_gui_tests" --gtest_filter="$filter"
    if [[ ! -s $output ]]; then
        echo "$name: no picture was saved" >&2
        exit 1
    fi
    echo "Saved $output"
}
