#!/usr/bin/env bash
# The program's command line, run as a user runs it on a machine with no display at all:
# DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset, unless a case names a platform.
#
#   command-line-test.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME EXPECTED_CODE STDOUT_REGEX STDERR_REGEX [NAME=VALUE...] -- ARGS...
# A regex of "^$" asks for nothing at all on that stream. NAME=VALUE sets a variable for
# the program, except STDOUT=FILE, which sends its standard output there.
check() {
    local name=$1 want_code=$2 want_out=$3 want_err=$4
    shift 4
    local environment=() stdout=$scratch/out
    : >"$stdout"
    while [ "$1" != "--" ]; do
        case $1 in
            STDOUT=*) stdout=${1#STDOUT=} ;;
            *) environment+=("$1") ;;
        esac
        shift
    done
    shift
    local code=0
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$scratch" "${environment[@]}" "$program" "$@" \
        >"$stdout" 2>"$scratch/err") || code=$?
    local out err
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
    local wrong=()
    [ "$code" -eq "$want_code" ] || wrong+=("exit code $code, expected $want_code")
    [[ $out =~ $want_out ]] || wrong+=("standard output does not match: $want_out")
    [[ $err =~ $want_err ]] || wrong+=("standard error does not match: $want_err")
    if [ ${#wrong[@]} -eq 0 ]; then
        echo "ok: $name"
        return
    fi
    failures=$((failures + 1))
    echo "FAILED: $name (Morvane $*)"
    printf '  %s\n' "${wrong[@]}"
    printf '  standard output:\n%s\n  standard error:\n%s\n' "$out" "$err"
}

help='^Usage: Morvane \[OPTION\]
.*  -h, --help .*  -v, --version .*      --check-start .*Contact: [^ ]+@'
version_line="^Morvane ${version//./\\.}$"
no_display='^Morvane: cannot open a window: no display is reachable \(DISPLAY is not set\)\. To run without a screen, use: xvfb-run -a .*Morvane$'

check "--help prints the options" 0 "$help" '^$' -- --help
check "-h is --help" 0 "$help" '^$' -- -h
check "--version prints the name and version" 0 "$version_line" '^$' -- --version
check "-v is --version" 0 "$version_line" '^$' -- -v
check "--help wins over an option that needs a window" 0 "$help" '^$' -- --check-start --help
check "--version wins over an unknown option" 0 "$version_line" '^$' -- --no-such-option --version
check "an answer that cannot be written fails" 1 '^$' '^Morvane: cannot write the answer: ' \
    STDOUT=/dev/full -- --version
check "without a display and without an option, one line says what to do" 1 '^$' "$no_display" --

# A command line the program does not understand is refused the same way, with the same exit
# code, whether a window system is there or not: the offscreen one stands for a display.
refused() {
    local name=$1 message=$2
    shift 2
    check "$name, without a display" 2 '^$' "$message" -- "$@"
    check "$name, with a display" 2 '^$' "$message" QT_QPA_PLATFORM=offscreen -- "$@"
}
try_help="
Try 'Morvane --help' for more information\.$"
refused "an unknown option is refused" "^Morvane: unknown option '--frobnicate'$try_help" \
    --frobnicate
refused "an argument that is no option is refused" \
    "^Morvane: unexpected argument 'notes\.txt'$try_help" notes.txt
refused "an unknown option after Qt's own is refused" \
    "^Morvane: unknown option '-nosuch'$try_help" -style fusion -nosuch
refused "Qt's option without its value is refused" \
    "^Morvane: option '-style' needs a value$try_help" --check-start -style

# Qt's own options pass, with their values, in either of their forms: without a display the
# program gets as far as the display.
check "Qt's options are accepted" 1 '^$' "$no_display" \
    -- -style fusion --reverse -stylesheet=none.qss -qwindowtitle "A title" -platformtheme x

exit $((failures > 0))
