# Sourced by the scripts that run the real program: starts a private Xvfb on
# a free display from :90 to :160 and exports DISPLAY and what keeps the run
# to itself; then finds, clicks and waits for the program's windows.
# Sets xvfb_pid and display; call start_xvfb, and stop_xvfb when done.
start_xvfb() {
    local n
    # Another test may take the same free number at the same moment; then
    # this server dies at once and another number is tried. The numbers are
    # tried in a random order, so that tests started together rarely meet.
    for n in $(seq 90 160 | shuf); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        display=$n
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            # Answered, and by our own server: the lock file holds the PID of
            # the server that won the number.
            if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 &&
               [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
                export DISPLAY=":$n" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
                return 0
            fi
            sleep 0.05
        done
        stop_xvfb
    done
    echo "Xvfb could not start on any display from :90 to :160"
    return 1
}

stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# The visible window with exactly this caption, compared as a string (a
# pattern would have to guess how the accented captions are encoded). Waits
# up to $2 seconds (30): a sanitizer build on a busy machine starts slowly.
window_of() {
    local caption=$1 end=$((SECONDS + ${2:-30})) w
    while [ "$SECONDS" -lt "$end" ]; do
        for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$caption" ] && { echo "$w"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

# The visible window with this caption that is not window $2: the title
# screen and the menu share their caption, and each show makes a new window.
window_after() {
    local caption=$1 old=$2 end=$((SECONDS + 30)) w
    while [ "$SECONDS" -lt "$end" ]; do
        w=$(window_of "$caption" 1) && [ "$w" != "$old" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

# Clicks the point at (x, y) twips from window $1's client area's top left
# corner, 15 twips to a pixel as the screens are laid out.
click_twips() {
    local window=$1 x=$2 y=$3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + x / 15)) $((Y + y / 15)) click 1
    sleep 0.25
}

# Waits up to $2 tenths of a second for process $1 to end; false if it did not.
ends_within() {
    local pid=$1 tenths=$2
    for _ in $(seq "$tenths"); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}
