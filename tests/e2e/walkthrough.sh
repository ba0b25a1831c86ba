#!/bin/bash
# Starts the real program under a private Xvfb, clicks through every screen
# with xdotool as a student would, saves a screenshot of each of the eight
# screens, and checks that each screen left and shown again is the same X
# window and that "Salir" ends the process with status 0.
# Usage: walkthrough.sh PROGRAM SHOTDIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png

. "$(dirname "$0")/xvfb.sh"
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
start_xvfb
# A caller may give the program a runtime folder of its own to inspect.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
fi

fail() {
    echo "FAIL: $*"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "visible window: $(xdotool getwindowname "$w")"
    done
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

# The window alone, as a student sees it (there is no frame without a window
# manager).
shot() { sleep 0.3; import -window "$2" "$shots/$1.png"; }

"$program" &
app_pid=$!

title=$(window_of "Ondaval. Quenrath.") || fail "no title screen"
shot form1 "$title"
click_twips "$title" $((6240 + 3495 / 2)) $((6120 + 975 / 2))      # Continuar
menu=$(window_of "Ondaval. Quenrath." 30 "$title") || fail "the title screen is still up"
shot form2 "$menu"

# Each demonstration: menu button centre, caption, scroll bar's right arrow.
demos=(
    "1080 1800 3135 855|Suma Recursiva. Quenrath|5520 840 2055 375|form3|3720 6000 3135 855"
    "5760 1800 3135 855|Producto Recursivo. Quenrath.|5640 1200 2055 375|form4|3960 6000 3135 855"
    "1080 3360 3135 855|Potencia Recursiva. Quenrath.|5640 1200 2055 375|form5|3960 6000 3135 855"
    "5760 3360 3135 855|Raíz Cuadrada. Quenrath.|6000 1320 2055 375|form6|3960 6000 3135 855"
    "1080 4920 3135 795|Serie de Fibonacci. Quenrath.|5520 1080 2055 375|form7|3840 6000 3135 855"
    "5760 4920 3135 855|Torres de Hanoi. Quenrath.|5520 720 2055 375|form8|3720 5880 3135 855"
)
for demo in "${demos[@]}"; do
    IFS='|' read -r button caption bar name back <<<"$demo"
    read -r bl bt bw bh <<<"$button"
    click_twips "$menu" $((bl + bw / 2)) $((bt + bh / 2))
    screen=$(window_of "$caption") || fail "no screen \"$caption\""
    read -r sl st sw sh <<<"$bar"
    for _ in 1 2; do click_twips "$screen" $((sl + sw - 120)) $((st + sh / 2)); done
    shot "$name" "$screen"
    read -r rl rt rw rh <<<"$back"
    click_twips "$screen" $((rl + rw / 2)) $((rt + rh / 2))          # Regresar
    shown_again "$menu" || fail "the menu did not come back as its own window after $caption"
    [ "$(window_of "Ondaval. Quenrath.")" = "$menu" ] || fail "another window than the menu after $caption"
done

click_twips "$menu" $((3360 + 3135 / 2)) $((6360 + 855 / 2))         # Regresar to the title
shown_again "$title" || fail "the title screen did not come back as its own window"
[ "$(window_of "Ondaval. Quenrath.")" = "$title" ] || fail "another window than the title screen"
click_twips "$title" $((600 + 3495 / 2)) $((6120 + 975 / 2))         # Salir
wait_for_end "$app_pid" 50 || fail "the program is still running after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "walkthrough passed; screenshots in $shots"
