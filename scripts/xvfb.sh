# Sourced by the scripts that run Wine: starts a virtual X screen of the given size on a free
# display, exports DISPLAY, and leaves the server's pid in $xvfb for the caller's clean-up.
#   start_xvfb SCRIPT_NAME WIDTHxHEIGHT
start_xvfb() {
    local display_file number
    display_file=$(mktemp)
    # -noreset: the server keeps running when its last client leaves; otherwise a program
    # that connects just as another leaves (a helper of the accessibility bus, say) can find
    # the server resetting and fail to open its window.
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        if [ -s "$display_file" ]; then
            break
        fi
        sleep 0.1
    done
    number=$(cat "$display_file")
    rm -f "$display_file"
    if [ -z "$number" ]; then
        echo "$1: Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=:$number
}
