# Sourced by bash scripts that run the window programs on a virtual X display.

# start_virtual_display: starts Xvfb on a free display number, exports DISPLAY and sets
# virtual_display_pid; the caller stops it. Returns 1 when Xvfb does not come up.
# -noreset: by default the server resets whenever its last client leaves, and drops the clients
# that connect during the reset, so a program started just as a short-lived one (xdotool) ends
# would find no display.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
    virtual_display_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$number_file")"
    rm -f "$number_file"
    [ "$DISPLAY" != ":" ]
}

# wait_for_window TITLE SECONDS [PID]: prints the id of the visible window with exactly this
# title once it is there; returns 1 after SECONDS, or early when process PID has ended.
wait_for_window() {
    local title=$1 pid=${3:-} deadline=$((SECONDS + $2)) id
    while [ "$SECONDS" -lt "$deadline" ]; do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
                echo "$id"
                return 0
            fi
        done
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
        sleep 0.2
    done
    return 1
}
