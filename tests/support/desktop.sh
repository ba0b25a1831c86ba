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
# A function that finds something sets the variable that its caller names
# (-v NAME, or its first argument) rather than printing it, so that it runs in
# the test's own shell, where fail ends the test.
# Call start_xvfb, and stop_xvfb when done (also after the server was killed:
# it removes what a killed server leaves).

# What the script sent last and to which window, for a failure's message:
# fail prints it with where that window stands now.
last_input=
last_input_window=

# What fail adds to its lines; a script defines its own to say more.
fail_details() { :; }
# Ends the test with status 1, saying why on stderr, with the last input sent
# and where its window stands now, and what fail_details adds.
fail() {
    {
        echo "FAIL: $*"
        [ -z "$last_input" ] || echo "last sent: $last_input; now $(window_state "$last_input_window")"
        fail_details
    } >&2
    exit 1
}

# The one wait of the tests. Runs COMMAND every PAUSE seconds (-p, 0.05
# unless told) until it succeeds, for up to SECONDS; with -v NAME, sets NAME
# to what COMMAND printed that time. At the deadline the test fails, saying
# WHAT it waited for and what COMMAND printed the last time, which is what it
# saw instead. A COMMAND that returns 99 says that what is waited for can no
# longer come (the process that was to bring it has ended): the test fails at
# once.
# Usage: wait_until [-v NAME] [-p PAUSE] WHAT SECONDS COMMAND [ARGUMENT...]
wait_until() {
    local wait_into='' wait_pause=0.05 wait_what wait_seconds wait_end wait_seen wait_status
    while :; do
        case $1 in
            -v) wait_into=$2; shift 2 ;;
            -p) wait_pause=$2; shift 2 ;;
            *) break ;;
        esac
    done
    wait_what=$1 wait_seconds=$2
    shift 2
    # Microseconds, whatever decimal separator the locale gives.
    wait_end=$((${EPOCHREALTIME//[!0-9]/} + wait_seconds * 1000000))
    while :; do
        wait_status=0
        wait_seen=$("$@") || wait_status=$?
        [ "$wait_status" -ne 0 ] || break
        [ "$wait_status" -ne 99 ] || fail "no more waiting for $wait_what: ${wait_seen:-nothing seen}"
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$wait_end" ] ||
            fail "waited $wait_seconds s for $wait_what; last seen: ${wait_seen:-nothing}"
        sleep "$wait_pause"
    done
    [ -z "$wait_into" ] || printf -v "$wait_into" '%s' "$wait_seen"
}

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

# Prints the first line that program $3 (process $2) wrote into file $1
# once it listens (Xvfb's display number, dbus-daemon's address); 99 once
# it has ended.
first_line_in() {
    local line=
    read -r line <"$1" 2>/dev/null || true
    [ -z "$line" ] || { echo "$line"; return 0; }
    kill -0 "$2" 2>/dev/null || { echo "$3 ended"; return 99; }
    echo "nothing written yet"
    return 1
}

# The first key that a test sends through an X server's test keyboard moves
# the core keyboard onto that device, and a client that grabs keys (openbox,
# for Alt+F4) takes this for a new keyboard map and grabs all its keys anew:
# a key that comes meanwhile finds no grab and goes to the program instead.
# One key that nothing acts on, sent before any client listens, makes that
# move happen while there is nobody to grab anew.
settle_test_keyboard() {
    xdotool key shift || fail "no key could be sent on display $DISPLAY"
}

# Its screen is xvfb_size pixels ("1366x768"), 1024x768 if not set.
# Reads xvfb_size; sets xvfb_pid, xvfb_display and xvfb_number_file (which stop_xvfb removes
# if a failed start left it), and exports DISPLAY, DBUS_SESSION_BUS_ADDRESS
# (none) and QT_QPA_PLATFORM (xcb).
start_xvfb() {
    xvfb_number_file=$(mktemp)
    x11_server_starting
    # Xvfb takes the first free display itself and writes its number once it
    # listens: no number to guess, no race with a test started beside this one.
    # Without -noreset it resets whenever its last client leaves (each of
    # xdotool's short visits), and a program connecting during the reset is
    # turned away.
    Xvfb -displayfd 3 -noreset -screen 0 "${xvfb_size:-1024x768}x24" -nolisten tcp 3>"$xvfb_number_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    xvfb_display=
    wait_until -v xvfb_display "Xvfb to listen" 30 first_line_in "$xvfb_number_file" "$xvfb_pid" Xvfb
    rm -f "$xvfb_number_file"
    x11_server_listening
    export DISPLAY=":$xvfb_display" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
    settle_test_keyboard
}

# Reads and clears xvfb_pid and xvfb_display; removes xvfb_number_file.
stop_xvfb() {
    rm -f "${xvfb_number_file:-}"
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

# True if window $1 holds another window named $2: a frame that its manager
# named after the window it holds (mutter draws its frames in a client of
# its own, which does).
holds_its_namesake() {
    # Its descendants come after the line that counts its children.
    xwininfo -tree -id "$1" 2>/dev/null | sed '1,/child/d' | grep -qF "\"$2\""
}

# Prints the visible window whose caption is exactly $1, compared as a string
# (a pattern would have to guess how the accented captions are encoded), and
# is not window $2 if given: the title screen and the menu share their
# caption. Otherwise prints the captions it sees.
visible_window_named() {
    local caption=$1 other=${2:-} w name seen=()
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
        if [ "$w" != "$other" ] && [ "$name" = "$caption" ] && ! holds_its_namesake "$w" "$name"; then
            echo "$w"
            return 0
        fi
        seen+=("\"$name\" ($w)")
    done
    echo "visible: ${seen[*]:-no window}"
    return 1
}

# Sets variable $1 to the visible window with caption $2 (not window $4), once
# there is one, up to $3 seconds (30): a sanitizer build on a busy machine
# starts slowly.
window_of() {
    local what="a window \"$2\""
    [ -z "${4:-}" ] || what="$what other than $4"
    wait_until -v "$1" "$what" "${3:-30}" visible_window_named "$2" "${4:-}"
}

# True if window $1 is mapped and viewable now; otherwise prints how it is.
viewable() {
    local map
    map=$(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p')
    [ "$map" = IsViewable ] && return 0
    echo "window $1 is ${map:-gone}"
    return 1
}

# Waits until window $1 is mapped and viewable (up to 30 seconds): a screen
# shown again is the same window as before, not a new one. $2 names it.
shown_again() {
    wait_until "${2:-window $1} to be shown again" 30 viewable "$1"
}

# Where window $1's client area is on the screen, as "X Y": xwininfo gives
# its absolute place also inside a window manager's frame. Nothing for a
# window that is gone.
window_origin() {
    xwininfo -id "$1" 2>/dev/null |
        awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
             END { if (x != "") print x, y }'
}

# The window that has the keyboard, or nothing: the one with the X input
# focus, or, under a window manager that leaves the focus to follow the
# pointer (PointerRoot, as weston's headless desktop does), the one under
# the pointer. Without a window manager PointerRoot is only where an X
# server starts, before the program has asked for the keyboard: no window
# has it yet.
focused_window() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null) || return 0
    # xdotool gives PointerRoot as its number, 1.
    [ "$focus" = 1 ] || { echo "$focus"; return 0; }
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] || return 0
    xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p'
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

# Prints where window $1 stands if it takes input now: mapped, with the
# keyboard, and at the same place in two readings, one before and one after
# the others. The program asks for the keyboard last when it shows a screen,
# once it is mapped and placed; under a window manager the focus may come
# while the manager still moves it. No event says that the manager has
# made its last move, so this samples: the two readings, a few milliseconds
# apart, see a move under way, not one that starts after them, which
# click_control's reading after its click sees. Otherwise prints how it
# stands.
takes_input() {
    local before
    before=$(window_origin "$1")
    if viewable "$1" >/dev/null && [ "$(focused_window)" = "$1" ] &&
       [ "$(window_origin "$1")" = "$before" ]; then
        echo "$before"
        return 0
    fi
    window_state "$1"
    return 1
}

# Waits (up to 30 seconds) until window $1 takes input; with -v NAME, sets
# NAME to where it stands.
ready_for_input() {
    local into=
    [ "$1" != -v ] || { into=$2; shift 2; }
    wait_until ${into:+-v "$into"} "window $1 to take input (mapped, with the keyboard, in one place twice)" \
        30 takes_input "$1"
}

# Reads where the screens' controls stand from the support program $1, which
# prints them from the screens' own tables: "Form2 Command1(0) 72 120 209 57",
# left, top, width and height in pixels of the client area.
declare -gA control_places=()
# Each demonstration, in the menu's order: its button on the menu, its
# caption and its screen ("Command1(0)|Suma Recursiva. Quenrath|Form3").
declare -ga demonstrations=()
# Sets control_places ("Form2 Command1(0)" -> "72 120 209 57") and
# demonstrations.
read_places() {
    local form name place listing
    listing=$(QT_QPA_PLATFORM=offscreen "$1") || fail "$1 failed to list the control places"
    while read -r form name place; do
        [ -z "$form" ] || control_places["$form $name"]=$place
    done <<<"$listing"
    [ ${#control_places[@]} -gt 0 ] || fail "no control places from $1"
    listing=$(QT_QPA_PLATFORM=offscreen "$1" demonstrations) || fail "$1 failed to list the demonstrations"
    mapfile -t demonstrations <<<"$listing"
    [ -n "${demonstrations[0]}" ] || fail "no demonstrations from $1"
}

# Prints where window $1 stands if it stands at $2; otherwise where it is.
window_at() {
    local now
    now=$(window_origin "$1")
    echo "${now:-nowhere}"
    [ "$now" = "$2" ]
}

# Clicks control $3 of screen $2 ("Form3", "HScroll1") in window $1: at its
# centre, or as $4 says: "left" or "right", a third of its height inside that
# end, where a scroll bar has its arrows; or a fraction of its width from its
# left end ("3/4"), in a scroll bar's trough. It waits until the window takes input, then
# xdotool reads the window's place and moves the pointer within it, which
# are two requests: a window that moved between them or while the click was
# sent (seen by its place after the click) fails the test, as the click may
# have gone elsewhere; one that the click hid is not looked at. The caller
# waits for what the click does.
# A program that laid its screens out smaller or larger than their tables
# give, to fit the display, is clicked at its controls' places scaled the
# same: control_scale, "ACTUAL/DESIGNED" widths of a screen ("929/692").
# Reads control_places (read_places) and control_scale (none: 1); sets
# last_input and last_input_window.
click_control() {
    local window=$1 place=${control_places["$2 $3"]:-} x y width height aim origin
    local scale=${control_scale:-1/1} actual designed
    actual=${scale%/*} designed=${scale#*/}
    [ -n "$place" ] || fail "no control $3 on $2 in the control places"
    read -r x y width height <<<"$place"
    x=$((x * actual / designed)) y=$((y * actual / designed))
    width=$((width * actual / designed)) height=$((height * actual / designed))
    case ${4:-} in
        '') x=$((x + width / 2)) ;;
        left) x=$((x + height / 3)) ;;
        right) x=$((x + width - height / 3)) ;;
        */*) x=$((x + width * ${4%/*} / ${4#*/})) ;;
        *) fail "no place \"$4\" in a control" ;;
    esac
    y=$((y + height / 2))
    aim="a click on $2 $3 at $x,$y of window $window"
    ready_for_input -v origin "$window"
    xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "xdotool could not send $aim"
    last_input="$aim, which stood at $origin"
    last_input_window=$window
    window_at "$window" "$origin" >/dev/null && return 0
    # A window that the click hid is unmapped before the window manager
    # takes its frame away, which moves it: seen moved, it is looked at again.
    viewable "$window" >/dev/null || return 0
    fail "window $window moved to $(window_origin "$window") while $last_input was sent"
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

# True once window $1 has taken a key since user time $2, or is no longer
# viewable (the key closed or left its screen): that the key arrived, not
# what it did. Otherwise prints how it is.
took_key_since() {
    [ "$(user_time "$1")" != "$2" ] && return 0
    viewable "$1" >/dev/null || return 0
    echo "its user time is still ${2:-unset}; $(window_state "$1")"
    return 1
}

# Presses each key in turn ($2 ..., "Tab", "shift+Tab", "alt+F4") in window
# $1, each once the window takes input, and confirms that each arrived (up
# to 30 seconds): the program took it (its user time moved, which Qt writes
# as it takes a key), or the window was closed or left.
# What a key does (the focus moved, a bar's new value, the window it opens)
# is not seen here: the caller waits for that. The modifiers of a
# combination go down first, each confirmed so, and only then its key, so
# that the program's taking of a modifier is not read as its taking of the
# key. A shortcut of the window manager's (Alt+F4) never reaches the
# program: it is confirmed by the window it closes, and the caller waits for
# what it opens.
# Sets last_input and last_input_window.
press_keys() {
    local window=$1 key main modifier origin
    local -a modifiers
    shift
    for key in "$@"; do
        main=${key##*+}
        modifiers=()
        [ "$main" = "$key" ] || IFS=+ read -ra modifiers <<<"${key%+*}"
        ready_for_input -v origin "$window"
        last_input="the key $key to window $window, which stood at $origin with the keyboard"
        last_input_window=$window
        for modifier in "${modifiers[@]}"; do
            send_key_to "$window" keydown "$modifier"
        done
        send_key_to "$window" key "$main"
        if [ "${#modifiers[@]}" -gt 0 ]; then
            xdotool keyup "${modifiers[@]}" || fail "xdotool could not release ${modifiers[*]}"
        fi
    done
}

# Sends one key to window $1 with xdotool's command $2 (key, keydown) and
# waits until the window has taken it, or is no longer shown: until it
# arrived.
send_key_to() {
    local before
    before=$(user_time "$1")
    xdotool "$2" "$3" || fail "xdotool could not press $3"
    wait_until "window $1 to take $3" 30 took_key_since "$1" "$before"
}

# True once process $1 has ended; otherwise says it runs.
process_ended() {
    kill -0 "$1" 2>/dev/null || return 0
    echo "process $1 still runs"
    return 1
}

# Waits up to $3 seconds for process $2, a child of this shell, to end, and
# sets variable $1 to its exit status; $4 says what ends it, for the failure.
wait_for_end() {
    local ended_status=0
    wait_until "process $2 to end ${4:-}" "$3" process_ended "$2"
    wait "$2" || ended_status=$?
    printf -v "$1" '%s' "$ended_status"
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
# installed, gives the test a home in $work, writes the session bus's
# configuration and starts the X server. Then run the session's script with
# in_accessible_session, and in that script call start_accessibility_bus
# (and start_window_manager where one is wanted).
# Reads work and XDG_RUNTIME_DIR (test_script); exports HOME, writes
# $work/session-bus.conf, and sets what start_xvfb sets.
accessible_desktop() {
    needs_installed dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
    mkdir -p "$work/home"
    export HOME=$work/home
    # Debian's session bus, with its socket in the runtime folder rather than
    # in /tmp, where a bus ended with its session's process namespace would
    # leave it.
    sed -e "s|<listen>.*</listen>|<listen>unix:dir=$XDG_RUNTIME_DIR</listen>|" \
        -e 's|<includedir>session.d</includedir>|<includedir>/usr/share/dbus-1/session.d</includedir>|' \
        /usr/share/dbus-1/session.conf >"$work/session-bus.conf"
    start_xvfb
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
# starts ends with it. Its status is the command's.
# Reads work and own_processes.
in_accessible_session() {
    "${own_processes[@]}" dbus-run-session --config-file="$work/session-bus.conf" -- "$@"
}

# True once the session bus knows the accessibility bus.
accessibility_bus_known() {
    [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
             org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>&1) == *"boolean true"* ]] && return 0
    echo "org.a11y.Bus has no owner on the session bus"
    return 1
}

# In the session: starts the accessibility bus, as a desktop does at login,
# and waits (up to 10 seconds) until the session bus knows it, so that the
# program and the screen reader started next find it.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_until "the accessibility bus to start" 10 accessibility_bus_known
}

# True once a window manager has taken the screen; 99 once process $1 (the
# one that was to take it) has ended. Each look ends after 5 seconds: a
# manager that hangs as it starts, holding the X server, would otherwise
# keep the look waiting for ever.
manager_on_screen() {
    local check status=0
    check=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || status=$?
    [[ $check == *"window id"* ]] && return 0
    kill -0 "$1" 2>/dev/null || { echo "the window manager ended"; return 99; }
    if [ "$status" -eq 124 ]; then
        echo "the X server did not answer within 5 s"
    else
        echo "no _NET_SUPPORTING_WM_CHECK on the root window"
    fi
    return 1
}

# True once a window manager has taken the screen, or once process $1 (the
# one that was to take it) has ended, printing "ended" then.
manager_started_or_ended() {
    local said status=0
    said=$(manager_on_screen "$1") || status=$?
    case $status in
        0) ;;
        99) echo ended ;;
        *) echo "$said"; return "$status" ;;
    esac
}

# Starts the window manager given by its command line ("openbox",
# "xfwm4 --compositor=off") on the display, which frames and places the windows as
# on a classroom's desktop, and waits (up to 10 seconds) until it manages
# the screen, so that the first window to map is already its own. Call it
# before the program starts: a manager that falls as it starts (GNOME's
# mutter 43 has died on a segfault there, under load) has then met nothing
# of the program, and is started once more, saying so on stderr with the
# last it wrote; a second fall fails the test.
# stop_window_manager ends it (in an accessible session it ends with the
# session).
# Sets wm_pid.
start_window_manager() {
    local manager=("$@") log outcome attempt status
    for attempt in 1 2; do
        log=$(mktemp)
        "${manager[@]}" >"$log" 2>&1 &
        wm_pid=$!
        wait_until -v outcome "${manager[0]} to take the screen" 10 manager_started_or_ended "$wm_pid"
        if [ "$outcome" != ended ]; then
            # What it writes from now on is not read: the file goes now,
            # whoever ends the manager.
            rm -f "$log"
            return 0
        fi
        status=0
        wait "$wm_pid" 2>/dev/null || status=$?
        echo "${manager[0]} ended with status $status as it started (attempt $attempt of 2); its last lines:" >&2
        tail -n 5 "$log" | sed 's/^/    /' >&2
        rm -f "$log"
        wm_pid=
    done
    fail "${manager[0]} ended twice as it started, before it took the screen"
}
# Reads and clears wm_pid.
stop_window_manager() {
    [ -n "${wm_pid:-}" ] || return 0
    { kill "$wm_pid" && wait "$wm_pid"; } 2>/dev/null || true
    wm_pid=
}

# The windows on the screen as the X server tells of them, from before a
# window is first shown: xev writes into file $1 every event of the root
# window's children (made, reparented, mapped, moved or sized) and of the
# root's properties, in the order the server sent them. Waits (up to 10
# seconds) until xev listens; the watch ends with the X server.
# Sets root_watch_pid.
watch_root_windows() {
    stdbuf -oL xev -root -event substructure -event property >"$1" 2>&1 &
    root_watch_pid=$!
    root_watch_caught_up "$1"
}

# Sets a mark on the root window, and is true once file $1 holds more than
# $2 marks: one set since, which comes after every event the server sent
# before it. 99 once xev (process $3) has ended.
root_watch_marked() {
    local marks
    xprop -root -f ONDAVAL_TEST_MARK 8s -set ONDAVAL_TEST_MARK seen ||
        { echo "no mark could be set on the root window"; return 1; }
    marks=$(grep -c ONDAVAL_TEST_MARK "$1" || true)
    [ "$marks" -le "$2" ] || return 0
    kill -0 "$3" 2>/dev/null || { echo "xev ended: $(tail -n 2 "$1")"; return 99; }
    echo "$marks marks in the watch, waiting for one more"
    return 1
}

# Waits (up to 10 seconds) until the watch in file $1 holds every event the
# server sent before now; the first time, until xev listens (a mark set
# before that is not seen, and is set again).
# Reads root_watch_pid.
root_watch_caught_up() {
    local marks
    marks=$(grep -c ONDAVAL_TEST_MARK "$1" || true)
    wait_until "the watch of the root window to catch up" 10 \
        root_watch_marked "$1" "$marks" "$root_watch_pid"
}

# Prints the size of window $1's client area, "WIDTH HEIGHT"; with "root",
# the screen's.
window_size() {
    local xwininfo_args=(-id "$1")
    [ "$1" != root ] || xwininfo_args=(-root)
    xwininfo "${xwininfo_args[@]}" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }'
}

# Prints the work area that the window manager gives on the root window,
# "X Y WIDTH HEIGHT" (its first desktop's); nothing where it gives none.
work_area_given() {
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4
}

# Prints the root window's child that holds window $1 (its frame, however
# deep the manager put it; the window itself where none framed it).
top_level_of() {
    local window=$1 parent root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        window=$parent
    done
    [ -n "$parent" ] || fail "window $1 is gone"
    printf '%d\n' "$window"
}

# Starts the tests' dock panel, program $1, along edge $2 ("bottom"), $3
# pixels thick, and waits (up to 10 seconds) until it is mapped; it ends
# with the test's process namespace.
# Reads work.
start_dock_panel() {
    local id_file=$work/panel-$2
    "$1" "$2" "$3" >"$id_file" &
    wait_until "the panel along the $2 edge to be mapped" 10 dock_panel_shown "$id_file"
}
# True once the panel whose id file $1 holds is mapped.
dock_panel_shown() {
    local id
    read -r id 2>/dev/null <"$1" || { echo "no panel yet"; return 1; }
    viewable "$id"
}

# Prints where the frame of window $2 stood, as the watch in file $1 saw it,
# from its first map on: "X Y WIDTH HEIGHT", its outside edge, once where it
# was mapped and again at every move or change of size after. The frame is
# the root window's child that holds window $2 now: the window itself where
# no manager framed it. A frame no bigger than the window does not hold it
# yet, and is left out: KWin maps its frame at 1x1, and mutter at the
# window's own size, before either sizes it round the window.
frame_places_from_map() {
    local frame width height
    frame=$(top_level_of "$2")
    read -r width height < <(window_size "$2")
    [ "$frame" != "$2" ] || width=0 height=0
    awk -v frame="$(printf '0x%x' "$frame")" -v window_width="$width" -v window_height="$height" '
        BEGIN { RS = "" }
        function holding() {
            if (outer_width[frame] > window_width || outer_height[frame] > window_height)
                print place[frame]
        }
        {
            kind = $1; window = ""
            for (i = 2; i < NF; i++) {
                value = $(i + 1)
                sub(/,$/, "", value)
                if ($i == "synthetic" && value != "NO") next
                if ($i == "window") window = value
                else if ($i == "width") width = value
                else if ($i == "height") height = value
                else if ($i == "border_width") border = value
                else if ($i ~ /^\(-?[0-9]+,-?[0-9]+\),?$/) {
                    split($i, xy, /[(),]/)
                    x = xy[2]; y = xy[3]
                }
            }
            if (kind == "CreateNotify" || kind == "ConfigureNotify") {
                outer_width[window] = width + 2 * border
                outer_height[window] = height + 2 * border
                place[window] = x " " y " " outer_width[window] " " outer_height[window]
                if (window == frame && mapped) holding()
            } else if (kind == "MapNotify" && window == frame && !mapped) {
                mapped = 1
                holding()
            }
        }' "$1"
}

# Starts window manager $1 ("openbox", "xfwm4", "marco", "mutter", "kwin_x11",
# or a path to a program) as a desktop session runs it, with a session bus of
# its own: xfwm4 reads its settings over one, and the GNOME and KDE managers
# look for their services there. Only the manager sees that bus, so what the
# script starts next runs as without one. GTK's accessibility stays off in the
# manager (NO_AT_BRIDGE): it would start an accessibility bus on that bus and
# name it on the root window, where every program started next would find it
# and connect. Waits as start_window_manager does.
# stop_window_manager_and_bus ends both.
# Sets wm_pid, wm_bus_pid.
start_window_manager_with_bus() {
    local address_file address
    local -a manager
    case $1 in
        xfwm4) manager=(xfwm4 --compositor=off) ;;
        marco) manager=(marco --no-composite) ;;
        mutter) manager=(mutter --x11 --replace) ;;
        kwin_x11) manager=(kwin_x11 --replace) ;;
        *) manager=("$1") ;;
    esac
    address_file=$(mktemp)
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >/dev/null 2>&1 &
    wm_bus_pid=$!
    wait_until -v address "a session bus for ${manager[0]}" 10 first_line_in "$address_file" "$wm_bus_pid" dbus-daemon
    rm -f "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$address NO_AT_BRIDGE=1 start_window_manager "${manager[@]}"
}
# Reads and clears wm_pid and wm_bus_pid.
stop_window_manager_and_bus() {
    stop_window_manager
    [ -n "${wm_bus_pid:-}" ] || return 0
    { kill "$wm_bus_pid" && wait "$wm_bus_pid"; } 2>/dev/null || true
    wm_bus_pid=
}

# Prints the X display number that the Wayland compositor (process $2, weston
# or GNOME Shell) wrote into its log $1 for its XWayland; 99 once the
# compositor has ended.
xwayland_display_in() {
    local number
    number=$(sed -n -e 's/.*xserver listening on display :\([0-9]*\).*/\1/p' \
        -e 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$1" 2>/dev/null | head -n 1)
    [ -z "$number" ] || { echo "$number"; return 0; }
    kill -0 "$2" 2>/dev/null || { echo "the compositor ended: $(tail -n 5 "$1" 2>/dev/null)"; return 99; }
    echo "no X display in the compositor's log yet"
    return 1
}

# A Wayland desktop of the test's own, as a GNOME or KDE Wayland session
# gives: a headless weston with XWayland. Call after test_script. Exports
# WAYLAND_DISPLAY and DISPLAY (XWayland's), with no QT_QPA_PLATFORM; weston
# ends with the test script.
# Reads work and XDG_RUNTIME_DIR; sets weston_pid and adds stop_weston to
# at_exit.
start_weston() {
    local number
    weston_pid=
    at_exit stop_weston
    export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ondaval-test-$$
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset QT_QPA_PLATFORM DISPLAY
    # weston binds XWayland's socket in the X socket folder but never makes it.
    x11_server_starting
    weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --no-config \
        --width=1024 --height=768 --use-pixman --idle-time=0 --log="$work/weston.log" \
        >/dev/null 2>&1 &
    weston_pid=$!
    # XWayland itself starts with the first X client.
    wait_until -v number "weston to give XWayland's display" 30 \
        xwayland_display_in "$work/weston.log" "$weston_pid"
    x11_server_listening
    export DISPLAY=":$number"
    settle_test_keyboard
}

# XWayland's socket goes with weston; only then may the socket folder go.
# Reads and clears weston_pid.
stop_weston() {
    [ -z "${weston_pid:-}" ] || { kill "$weston_pid" && wait "$weston_pid"; }
    weston_pid=
    x11_server_stopped
}

# The key that GNOME Shell's Xwayland takes from its clients, which mutter
# writes in the runtime folder; none yet where it has not written it.
# Reads XDG_RUNTIME_DIR.
xwayland_key_of_gnome_shell() {
    local key
    for key in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
        [ -s "$key" ] && { echo "$key"; return 0; }
    done
    echo "no .mutter-Xwaylandauth.* in $XDG_RUNTIME_DIR yet"
    return 1
}

# True once GNOME Shell (process $2) has written into its log $1 that it
# has started; 99 once it has ended.
gnome_shell_started() {
    grep -q 'GNOME Shell started at' "$1" 2>/dev/null && return 0
    kill -0 "$2" 2>/dev/null || { echo "GNOME Shell ended: $(tail -n 5 "$1" 2>/dev/null)"; return 99; }
    echo "GNOME Shell has not said that it started"
    return 1
}

# True once GNOME Shell's overview is hidden; hides it where it is shown.
gnome_shell_overview_hidden() {
    local shown
    shown=$(gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>&1)
    [ "$shown" = "(<false>,)" ] && return 0
    [ "$shown" != "(<true>,)" ] ||
        gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' \
            >/dev/null 2>&1
    echo "the overview: $shown"
    return 1
}

# GNOME Shell as GNOME's session runs it, in the session bus: the window
# manager of the X display (with --x11), or the display server itself (with
# --wayland; "gnome-shell --headless --wayland --virtual-monitor 1366x768",
# on a monitor with no screen behind it), whose Xwayland the script's X
# clients then use. Starts its command line, with its log in $work, and
# waits (up to 30 seconds each) for Xwayland's display and key where on
# Wayland, for the shell to manage the X screen and to have started, and
# for its overview, which it opens at start, to be hidden, as launching a
# program from its dash hides it. On Wayland exports DISPLAY, XAUTHORITY
# (Xwayland's) and QT_QPA_PLATFORM (xcb). stop_gnome_shell ends it.
# Reads work and XDG_RUNTIME_DIR; sets wm_pid.
start_gnome_shell() {
    local number key on_wayland=''
    [[ " $* " != *" --wayland "* ]] || on_wayland=yes
    [ -z "$on_wayland" ] || x11_server_starting
    "$@" >"$work/gnome-shell.log" 2>&1 &
    wm_pid=$!
    if [ -n "$on_wayland" ]; then
        wait_until -v number "$1 to give its Xwayland's display" 30 \
            xwayland_display_in "$work/gnome-shell.log" "$wm_pid"
        x11_server_listening
        wait_until -v key "$1 to write its Xwayland's key" 30 xwayland_key_of_gnome_shell
        export DISPLAY=":$number" XAUTHORITY=$key QT_QPA_PLATFORM=xcb
    fi
    wait_until "$1 to take the X screen" 30 manager_on_screen "$wm_pid"
    wait_until "$1 to start" 30 gnome_shell_started "$work/gnome-shell.log" "$wm_pid"
    wait_until "$1 to hide its overview" 10 gnome_shell_overview_hidden
    [ -z "$on_wayland" ] || settle_test_keyboard
}
# Ends GNOME Shell; one that has hung as it starts takes no TERM, and is
# killed once it has not ended within 10 seconds. On Wayland Xwayland's
# socket goes with the shell; only then may the socket folder go.
# Reads and clears wm_pid.
stop_gnome_shell() {
    if [ -n "${wm_pid:-}" ]; then
        kill "$wm_pid" 2>/dev/null || true
        timeout 10 tail -s 0.05 --pid="$wm_pid" -f /dev/null || kill -9 "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
    x11_server_stopped
}

# What every test script needs, written once; call it first. It makes a
# scratch folder, $work, and a runtime folder where the test was given none
# (a script run by hand; under ctest own-runtime.sh gives one); and at the
# end, however the script ends, it kills the program if it still runs
# ($app_pid), runs the functions given to at_exit, stops the X server and
# removes $work.
# Sets work, app_pid (the script sets it once the program runs) and
# exit_steps; exports XDG_RUNTIME_DIR where it was not set.
test_script() {
    work=$(mktemp -d)
    app_pid=
    exit_steps=()
    trap end_of_test_script EXIT
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi
}
# Runs function $1 at the script's end; adds it to exit_steps.
at_exit() { exit_steps+=("$1"); }
# Reads app_pid, exit_steps, work, and what stop_xvfb reads.
end_of_test_script() {
    local step
    [ -z "$app_pid" ] || kill -9 "$app_pid" 2>/dev/null || true
    for step in "${exit_steps[@]}"; do "$step" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}
