# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What a blind student must hear in a Spanish classroom, read by orca.sh
# with orca_version set.
# shellcheck disable=SC2034 # the names are orca.sh's
locale=es_ES.UTF-8

# How Orca words a window, a control and its role, by its version: Debian
# 12's Orca 43, and Orca 48 from Debian 13 on, which says "botón" for a push
# button, drops the period after "marco", and adds to a bar's value how far
# along it stands, in percent as Orca works it out (the value over the
# width of the bar's range). Any other version is taken to speak as the
# newest of these not newer than it. A box is "texto" to both.
if [ "${orca_version:?}" -ge 48 ]; then
    frame() { echo "$1 marco"; }
    button() { echo "$1 botón."; }
    bar() { echo "$1 barra de desplazamiento $2 $3 porciento."; }
elif [ "$orca_version" -ge 43 ]; then
    frame() { echo "$1 marco."; }
    button() { echo "$1 botón de pulsación."; }
    bar() { echo "$1 barra de desplazamiento $2."; }
else
    echo "FAIL: how Orca $orca_version words the roles is not known here"
    exit 1
fi
box() { echo "$1 texto."; }
# The keys the session presses, as Orca echoes them: not what is heard of the
# program, and wherever Orca puts them, passed over.
keys="tab|intro|insertar|F4|mayúsculas izquierda|alt izquierdo"

# What must be heard, in this order. Lines joined by "|" must come one right
# after the other, exactly as Orca speaks them but for the keys' echo;
# between these groups it says more ("seleccionado", "Texto no
# seleccionado.", a bar's value as its screen opens).
expected=(
    # Each window as it opens: its caption and role, the control with the
    # focus, then the title again on demand (Insert+KP_Enter).
    "$(frame "Ondaval. Quenrath.")|$(button Salir)|Ondaval. Quenrath."
    "$(button Continuar)"
    "$(frame "Ondaval. Quenrath.")|$(button "Suma Recursiva")|Ondaval. Quenrath."
    # A screen that opens on its bar: Orca 48 says the bar's value between
    # the window and the bar. Then the bar's values as it moves, and each
    # box read whole.
    "$(frame "Suma Recursiva. Quenrath")"
    "$(bar "Introducir Número Natural:" 1 1)|Suma Recursiva. Quenrath|2|3|4"
    "$(box "La Suma Recursiva es:")|10 seleccionado."
    "$(bar "Introducir Número Natural:" 4 4)|100"
    "$(box "La Suma Recursiva es:")|5050 seleccionado."
    "$(box "Introducir Número Natural:")|100 seleccionado."
    "$(frame "Producto Recursivo. Quenrath.")"
    "$(bar "Introducir Número Natural:" 1 11)|Producto Recursivo. Quenrath."
    "$(frame "Potencia Recursiva. Quenrath.")|$(button Regresar)|Potencia Recursiva. Quenrath."
    "$(frame "Raíz Cuadrada. Quenrath.")|$(button Regresar)|Raíz Cuadrada. Quenrath."
    "$(box "La Raíz Cuadrada Recursiva es:")| 1 seleccionado."
    "$(bar "Introducir Número Natural:" 1 7)|2"
    "$(box "La Raíz Cuadrada Recursiva es:")|1,4142135623731 seleccionado."
    "$(frame "Serie de Fibonacci. Quenrath.")|$(button Regresar)|Serie de Fibonacci. Quenrath."
    "$(frame "Torres de Hanoi. Quenrath.")|$(button Regresar)|Torres de Hanoi. Quenrath."
    "$(bar "Introducir Número de discos:" 1 11)"
    "$(box "Introducir Número de discos:")| 1 seleccionado."
    "$(box "El orden de movimiento de los discos es:")|Mover disco 1 desde A hasta C."
)
