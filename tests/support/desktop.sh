# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A private desktop for the scripts that run the real program, sourced by
# them: an X server of its own (Xvfb on a display of its own choosing, with
# DISPLAY and what keeps the run to itself exported), the window manager, an
# accessible session (a session bus, the accessibility bus and a process
# namespace for the helpers), a Wayland desktop (weston with XWayland), and
# the ways to find, click and wait for the program's windows. A test script
# starts with test_script (at the end).
# Each function takes what it needs as arguments ($1, ...); where it reads or
# sets one of the library's variables instead, a line at its head names them.
# Call start_xvfb, and stop_xvfb when done (also after the server was killed:
# it removes what a killed server leaves).

# The folder of the X servers' sockets. A fresh machine has none until the
# first X server makes it, and not every server makes it (weston binds its
# XWayland sockets there without). So each test makes it as the system does,
# root's or the user's with mode 1777, and marks it as the tests'; the last
# test to stop a server removes it again. The lock on /tmp, shared while a
# server starts and exclusive while the folder is removed, keeps a starting
# server from losing the folder under it.
x11_socket_dir=/tmp/.X11-unix
x11_socket_dir_mark=.made-by-ondaval-tests
x11_socket_dir_lock=

# Call before starting an X server, and x11_server_listening once it listens.
# Sets x11_socket_dir_lock (the descriptor holding the shared lock).
x11_server_starting() {
    exec {x11_socket_dir_lock}</tmp
    flock -s "$x11_socket_dir_lock"
    if mkdir -m 1777 "$x11_socket_dir" 2>/dev/null; then
        : >"$x11_socket_dir/$x11_socket_dir_mark"
    fi
}

# Reads and clears x11_socket_dir_lock.
x11_server_listening() {
    [ -n "$x11_socket_dir_lock" ] || return 0
    # The server inherited the descriptor: the lock goes only when undone.
    flock -u "$x11_socket_dir_lock"
    exec {x11_socket_dir_lock}<&-
    x11_socket_dir_lock=
}

# Call once an X server has ended and its socket is gone: removes the folder
# if the tests made it and no server has a socket in it.
# Reads x11_socket_dir and its mark; clears x11_socket_dir_lock.
x11_server_stopped() {
    local lock
    x11_server_listening
    [ -e "$x11_socket_dir/$x11_socket_dir_mark" ] || return 0
    exec {lock}</tmp
    flock -x "$lock"
    if [ -z "$(find "$x11_socket_dir" -mindepth 1 ! -name "$x11_socket_dir_mark" -print -quit)" ]; then
        rm -f "$x11_socket_dir/$x11_socket_dir_mark"
        rmdir "$x11_socket_dir" 2>/dev/null || true
    fi
    flock -u "$lock"
    exec {lock}<&-
}

# Sets xvfb_pid and xvfb_display, and exports DISPLAY, DBUS_SESSION_BUS_ADDRESS
# (none) and QT_QPA_PLATFORM (xcb).
start_xvfb() {
    local number_file end
    number_file=$(mktemp)
    x11_server_starting
    # Xvfb takes the first free display itself and writes its number once it
    # listens: no number to guess, no race with a test started beside this one.
    # Without -noreset it resets whenever its last client leaves (each of
    # xdotool's short visits), and a program connecting during the reset is
    # turned away.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    xvfb_display=
    end=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$end" ] && kill -0 "$xvfb_pid" 2>/dev/null; do
        if read -r xvfb_display <"$number_file"; then
            rm -f "$number_file"
            x11_server_listening
            export DISPLAY=":$xvfb_display" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
            return 0
        fi
        sleep 0.05
    done
    rm -f "$number_file"
    stop_xvfb
    echo "Xvfb did not start"
    return 1
}

# Reads and clears xvfb_pid and xvfb_display.
stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || { x11_server_listening; return 0; }
    { kill "$xvfb_pid" && wait "$xvfb_pid"; } 2>/dev/null || true
    # A server killed with SIGKILL leaves its socket file behind. It goes
    # unless a server answers there again (one that has taken the number
    # since then owns it).
    if [ -n "${xvfb_display:-}" ] && [ -e "$x11_socket_dir/X$xvfb_display" ] &&
       ! DISPLAY=":$xvfb_display" xdpyinfo >/dev/null 2>&1; then
        rm -f "$x11_socket_dir/X$xvfb_display"
    fi
    xvfb_pid=
    xvfb_display=
    x11_server_stopped
}

# Kills the server with SIGKILL, as a crash would; stop_xvfb still cleans up.
# Reads xvfb_pid.
kill_xvfb() {
    { kill -9 "$xvfb_pid" && wait "$xvfb_pid"; } 2>/dev/null || true
}

# The visible window with exactly this caption, compared as a string (a
# pattern would have to guess how the accented captions are encoded), and if
# $3 is given, not window $3: the title screen and the menu share their
# caption. Waits up to $2 seconds (30): a sanitizer build on a busy machine
# starts slowly.
window_of() {
    local caption=$1 end=$((SECONDS + ${2:-30})) other=${3:-} w
    while [ "$SECONDS" -lt "$end" ]; do
        for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$w" != "$other" ] || continue
            [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$caption" ] && { echo "$w"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

# True if window $1 is mapped and viewable now.
viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

# True once window $1 is mapped and viewable (up to 30 seconds): a screen
# shown again is the same window as before, not a new one.
shown_again() {
    local end=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$end" ]; do
        viewable "$1" && return 0
        sleep 0.05
    done
    return 1
}

# Where window $1's client area is on the screen, as "X Y": xwininfo gives
# its absolute place also inside a window manager's frame. Nothing for a
# window that is gone.
window_origin() {
    xwininfo -id "$1" 2>/dev/null |
        awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
             END { if (x != "") print x, y }'
}

# The window that has the keyboard (the X input focus), or nothing.
focused_window() {
    xdotool getwindowfocus -f 2>/dev/null || true
}

# How window $1 stands now, for a failure's message: its map state, its
# place and whether it has the keyboard.
window_state() {
    local map keyboard="without the keyboard"
    map=$(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p')
    [ -n "$map" ] || { echo "window $1 is gone"; return 0; }
    [ "$(focused_window)" != "$1" ] || keyboard="with the keyboard"
    echo "window $1 is $map at $(window_origin "$1"), $keyboard"
}

# Waits (up to 30 seconds) until window $1 takes input: mapped, with the
# keyboard, and standing where it stood just before. The program asks for the
# keyboard last when it shows a screen, once it is mapped and placed; under a
# window manager the focus may come while the manager still moves it, which
# the two readings of its place around the focus see.
# Sets ready_origin (where it stood), or not_ready (how it stood instead).
ready_for_input() {
    local end=$((SECONDS + 30)) before
    ready_origin=
    while [ "$SECONDS" -lt "$end" ]; do
        before=$(window_origin "$1")
        if viewable "$1" && [ "$(focused_window)" = "$1" ] &&
           [ "$(window_origin "$1")" = "$before" ]; then
            ready_origin=$before
            return 0
        fi
        sleep 0.05
    done
    not_ready=$(window_state "$1")
    return 1
}

# Reads where the screens' controls stand from the support program $1, which
# prints them from the screens' own tables: "Form2 Command1(0) 72 120 209 57",
# left, top, width and height in pixels of the client area.
declare -gA control_places
# Sets control_places ("Form2 Command1(0)" -> "72 120 209 57") and
# demonstrations.
read_places() {
    local form name place
    while read -r form name place; do
        control_places["$form $name"]=$place
    done < <(QT_QPA_PLATFORM=offscreen "$1" 2>/dev/null)
    [ ${#control_places[@]} -gt 0 ] || { echo "no control places from $1"; return 1; }
    # Each demonstration, in the menu's order: its button on the menu, its
    # caption and its screen ("Command1(0)|Suma Recursiva. Quenrath|Form3").
    mapfile -t demonstrations < <(QT_QPA_PLATFORM=offscreen "$1" demonstrations 2>/dev/null)
    [ ${#demonstrations[@]} -gt 0 ] || { echo "no demonstrations from $1"; return 1; }
}

# What the script sent last and to which window, for a failure's message:
# fail prints it with where that window stands now.
last_input=
last_input_window=

# Clicks control $3 of screen $2 ("Form3", "HScroll1") in window $1: at its
# centre, or with "right" as $4 a few pixels inside its right end, where a
# scroll bar has its right arrow. It waits until the window takes input, and
# aims within the window (xdotool takes the window's place and moves the
# pointer in one go), so a window placed late cannot take the click
# elsewhere; a window that moved while the click was sent is a failure of its
# own (one that the click hid is not looked at). The caller waits for what
# the click does.
# Reads control_places (read_places); sets last_input and last_input_window,
# and what ready_for_input sets.
click_control() {
    local window=$1 place=${control_places["$2 $3"]:-} x y width height aim after
    [ -n "$place" ] || { echo "no control $3 on $2"; return 1; }
    read -r x y width height <<<"$place"
    if [ "${4:-}" = right ]; then
        x=$((x + width - height / 3))
    else
        x=$((x + width / 2))
    fi
    y=$((y + height / 2))
    aim="a click on $2 $3 at $x,$y of window $window"
    ready_for_input "$window" || { echo "no $aim, which never took input: $not_ready"; return 1; }
    xdotool mousemove --window "$window" "$x" "$y" click 1
    last_input="$aim, which stood at $ready_origin"
    last_input_window=$window
    viewable "$window" || return 0
    after=$(window_origin "$window")
    [ "$after" = "$ready_origin" ] || { echo "window $window moved to $after while $last_input was sent"; return 1; }
}

# Presses keys $2... ("alt+F4") in window $1 once it takes input, as
# click_control clicks. The caller waits for what they do.
# Sets last_input and last_input_window, and what ready_for_input sets.
press_keys() {
    local window=$1
    shift
    ready_for_input "$window" || { echo "no keys $* for window $window, which never took input: $not_ready"; return 1; }
    xdotool key --clearmodifiers "$@"
    last_input="the keys $* to window $window, which stood at $ready_origin with the keyboard"
    last_input_window=$window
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

# Waits like ends_within for process $1, a child of this shell, and sets
# status to its exit status once it has ended; false if it is still running.
# shellcheck disable=SC2034 # status is read by the script that waited
# Sets status.
wait_for_end() {
    ends_within "$1" "$2" || return 1
    status=0
    wait "$1" || status=$?
}

# Ends the test as skipped (status 77) unless every command given is installed.
needs_installed() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# A command line that runs a command in a process namespace of its own, where
# everything it starts ends with it and no process outside is seen: root
# makes one directly, any other user inside a user namespace of their own.
# The namespace also ends when unshare itself is killed (--kill-child), so
# nothing of it outlives a test that is stopped.
own_processes=(unshare)
[ "$(id -u)" -eq 0 ] || own_processes+=(--user --map-root-user)
own_processes+=(--pid --fork --kill-child --mount-proc)

# An accessible session of the test's own, as a classroom's desktop gives a
# screen reader and the programs it reads. Call accessible_desktop after
# test_script: it skips the test where the accessibility bus is not
# installed, gives the test a home and a runtime folder in $work, writes the
# session bus's configuration and starts the X server. Then run the
# session's script with in_accessible_session, and in that script call
# start_accessibility_bus (and start_window_manager where one is wanted).
# Reads work (test_script); exports HOME and XDG_RUNTIME_DIR, writes
# $work/session-bus.conf, and sets what start_xvfb sets.
accessible_desktop() {
    needs_installed dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
    # Debian's session bus, with its socket in the runtime folder rather than
    # in /tmp, where a bus ended with its session's process namespace would
    # leave it.
    sed -e "s|<listen>.*</listen>|<listen>unix:dir=$XDG_RUNTIME_DIR</listen>|" \
        -e 's|<includedir>session.d</includedir>|<includedir>/usr/share/dbus-1/session.d</includedir>|' \
        /usr/share/dbus-1/session.conf >"$work/session-bus.conf"
    start_xvfb || return 1
    # The session has a bus of its own (in_accessible_session), not the none
    # that start_xvfb sets.
    unset DBUS_SESSION_BUS_ADDRESS
    # A screen reader runs once per user and looks for another with pgrep:
    # only in a namespace of its own does it meet no one else's.
    "${own_processes[@]}" true 2>/dev/null ||
        fail "no process namespace of its own (${own_processes[*]}): the session would meet another's"
}

# Runs a command (the session's script) in the accessible session: in a
# process namespace of its own, with the session bus, so that every helper it
# starts ends with it.
# Reads work and own_processes.
in_accessible_session() {
    "${own_processes[@]}" dbus-run-session --config-file="$work/session-bus.conf" -- "$@"
}

# In the session: starts the accessibility bus, as a desktop does at login,
# and waits (up to 10 seconds) until the session bus knows it, so that the
# program and the screen reader started next find it.
start_accessibility_bus() {
    local end=$((SECONDS + 10))
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    while [ "$SECONDS" -lt "$end" ]; do
        [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                 org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) == *"boolean true"* ]] &&
            return 0
        sleep 0.05
    done
    echo "the accessibility bus did not start"
    return 1
}

# Starts openbox on the display, the window manager that frames and places
# the windows as on a classroom's desktop, and waits (up to 10 seconds) until
# it manages the screen, so that the first window to map is already its own.
# Sets wm_pid; stop_window_manager ends it (in an accessible session it ends
# with the session).
# Sets wm_pid.
start_window_manager() {
    local end=$((SECONDS + 10))
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    while [ "$SECONDS" -lt "$end" ]; do
        [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && return 0
        sleep 0.05
    done
    echo "openbox did not take the screen"
    return 1
}
# Reads and clears wm_pid.
stop_window_manager() {
    [ -n "${wm_pid:-}" ] || return 0
    { kill "$wm_pid" && wait "$wm_pid"; } 2>/dev/null || true
    wm_pid=
}

# A Wayland desktop of the test's own, as a GNOME or KDE Wayland session
# gives: a headless weston with XWayland. Call after test_script. Exports
# WAYLAND_DISPLAY and DISPLAY (XWayland's), with the runtime folder in $work
# and no QT_QPA_PLATFORM; weston ends with the test script.
# Reads work; sets weston_pid and adds stop_weston to at_exit.
start_weston() {
    local number=
    weston_pid=
    at_exit stop_weston
    export XDG_RUNTIME_DIR=$work XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ondaval-test-$$
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset QT_QPA_PLATFORM DISPLAY
    # weston binds XWayland's socket in the X socket folder but never makes it.
    x11_server_starting
    weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --no-config \
        --width=1024 --height=768 --use-pixman --idle-time=0 --log="$work/weston.log" \
        >/dev/null 2>&1 &
    weston_pid=$!
    # XWayland's display is in weston's log; XWayland itself starts with the
    # first X client.
    for _ in $(seq 300); do
        number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
        sleep 0.1
    done
    [ -n "$number" ] || fail "weston gave no X display"
    x11_server_listening
    export DISPLAY=":$number"
}

# XWayland's socket goes with weston; only then may the socket folder go.
# Reads and clears weston_pid.
stop_weston() {
    [ -z "${weston_pid:-}" ] || { kill "$weston_pid" && wait "$weston_pid"; }
    weston_pid=
    x11_server_stopped
}

# What every test script needs, written once; call it first. It makes a
# scratch folder, $work; it defines fail, which says why (and what the
# script's fail_details adds) and exits with 1; and at the end, however the
# script ends, it kills the program if it still runs ($app_pid), runs the
# functions given to at_exit, stops the X server and removes $work.
# Sets work, app_pid (the script sets it once the program runs) and
# exit_steps.
test_script() {
    work=$(mktemp -d)
    app_pid=
    exit_steps=()
    trap end_of_test_script EXIT
}
# Runs function $1 at the script's end; adds it to exit_steps.
at_exit() { exit_steps+=("$1"); }
# What fail adds to its line; a script defines its own to say more.
fail_details() { :; }
fail() {
    echo "FAIL: $*"
    [ -z "$last_input" ] || echo "last sent: $last_input; now $(window_state "$last_input_window")"
    fail_details
    exit 1
}
# Reads app_pid, exit_steps, work, and what stop_xvfb reads.
end_of_test_script() {
    local step
    [ -z "$app_pid" ] || kill -9 "$app_pid" 2>/dev/null || true
    for step in "${exit_steps[@]}"; do "$step" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}

# The time of the last key or click that window $1 took, as the program
# writes it for the window manager (_NET_WM_USER_TIME, on the window or on
# the one it names for it); empty while it has taken none, or once the
# window is gone.
user_time() {
    local holder
    holder=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
    xprop -id "${holder:-$1}" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.*= //p'
}

# Presses each key in turn ($2 ...) for window $1, each once the window has
# taken the one before (its user time has moved, up to 30 seconds), or once
# it is gone. First a lone shift, which no screen acts on, is pressed until
# the window takes one: a key pressed before the window gets the keyboard,
# or the first that an X server's test keyboard sends, can be lost. False,
# with the key named, if the window did not take one.
keys_to() {
    local window=$1 key before end
    shift
    before=$(user_time "$window")
    end=$((SECONDS + 30))
    until [ "$(user_time "$window")" != "$before" ]; do
        [ "$SECONDS" -lt "$end" ] || { echo "window $window never took a key"; return 1; }
        xdotool key shift
        for _ in $(seq 10); do
            [ "$(user_time "$window")" = "$before" ] || break
            sleep 0.05
        done
    done
    for key in "$@"; do
        before=$(user_time "$window")
        xdotool key "$key"
        end=$((SECONDS + 30))
        while [ "$(user_time "$window")" = "$before" ]; do
            [ "$SECONDS" -lt "$end" ] || { echo "window $window did not take $key"; return 1; }
            sleep 0.05
        done
    done
}
