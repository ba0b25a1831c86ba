# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What a blind student must hear in a Spanish classroom, read by orca.sh.
# shellcheck disable=SC2034 # the names are orca.sh's
locale=es_ES.UTF-8

# What must be heard of a window, a control and its role, in Orca's Spanish
# words (heard-in-order.py reads each line as the words it must begin with,
# those in brackets optional): a window's name, a control's name and then
# its role, a bar's value after its role; "horizontal" is the bar's
# orientation, which not every Orca says.
# A window is heard by its name alone: whatever role Orca says after it is
# let pass.
window_named() { echo "$1"; }
button() { echo "$1 botón"; }
bar() { echo "$1 barra de desplazamiento [horizontal] $2"; }
box() { echo "$1 texto"; }
# The keys the session presses, as Orca echoes them: not what is heard of the
# program, and wherever Orca puts them, passed over.
keys="tab|intro|insertar|F4|mayúsculas izquierda|alt izquierdo"

# What must be heard, in this order. Lines joined by "|" must come one right
# after the other but for the keys' echo; between these groups Orca says
# more ("seleccionado", "Texto no seleccionado.", a bar's value again as its
# screen opens).
expected=(
    # Each window as it opens: its name, the control with the focus, then
    # the name again on demand (Insert+KP_Enter).
    "$(window_named "Ondaval. Quenrath.")|$(button Salir)|Ondaval. Quenrath."
    "$(button Continuar)"
    "$(window_named "Ondaval. Quenrath.")|$(button "Suma Recursiva")|Ondaval. Quenrath."
    # A screen that opens on its bar: the window, its bar and value, its
    # name on demand. Then the bar's values as it moves, and each box read
    # whole.
    "$(window_named "Suma Recursiva. Quenrath")"
    "$(bar "Introducir Número Natural:" 1)"
    "Suma Recursiva. Quenrath|2|3|4"
    "$(box "La Suma Recursiva es:")|10 seleccionado."
    "$(bar "Introducir Número Natural:" 4)|100"
    "$(box "La Suma Recursiva es:")|5050 seleccionado."
    "$(box "Introducir Número Natural:")|100 seleccionado."
    "$(window_named "Producto Recursivo. Quenrath.")"
    "$(bar "Introducir Número Natural:" 1)"
    "Producto Recursivo. Quenrath."
    "$(window_named "Potencia Recursiva. Quenrath.")|$(button Regresar)|Potencia Recursiva. Quenrath."
    "$(window_named "Raíz Cuadrada. Quenrath.")|$(button Regresar)|Raíz Cuadrada. Quenrath."
    "$(box "La Raíz Cuadrada Recursiva es:")| 1 seleccionado."
    "$(bar "Introducir Número Natural:" 1)|2"
    "$(box "La Raíz Cuadrada Recursiva es:")|1,4142135623731 seleccionado."
    "$(window_named "Serie de Fibonacci. Quenrath.")|$(button Regresar)|Serie de Fibonacci. Quenrath."
    "$(window_named "Torres de Hanoi. Quenrath.")|$(button Regresar)|Torres de Hanoi. Quenrath."
    "$(bar "Introducir Número de discos:" 1)"
    "$(box "Introducir Número de discos:")| 1 seleccionado."
    "$(box "El orden de movimiento de los discos es:")|Mover disco 1 desde A hasta C."
)
