# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What a blind student must hear in a Catalan classroom: the same walk as in
# Spanish (orca-heard-es.sh), the program and Orca both in Catalan. Read by
# orca.sh.
# shellcheck disable=SC2034 # the names are orca.sh's
locale=ca_ES.UTF-8

# Orca's Catalan words for the roles, read as in Spanish.
# A window is heard by its name alone: whatever role Orca says after it is
# let pass.
window_named() { echo "$1"; }
button() { echo "$1 botó"; }
bar() { echo "$1 barra de desplaçament [horitzontal] $2"; }
box() { echo "$1 text"; }
# The keys the session presses, as Orca echoes them, passed over.
keys="tabulador|retorn|inserció|F4|majúscula esquerra|alternativa esquerra"

expected=(
    "$(window_named "Ondaval. Quenrath.")|$(button Sortir)|Ondaval. Quenrath."
    "$(button Continuar)"
    "$(window_named "Ondaval. Quenrath.")|$(button "Suma recursiva")|Ondaval. Quenrath."
    "$(window_named "Suma recursiva. Quenrath")"
    "$(bar "Introduir nombre natural:" 1)"
    "Suma recursiva. Quenrath|2|3|4"
    "$(box "La suma recursiva és:")|10 seleccionat."
    "$(bar "Introduir nombre natural:" 4)|100"
    "$(box "La suma recursiva és:")|5050 seleccionat."
    "$(box "Introduir nombre natural:")|100 seleccionat."
    "$(window_named "Producte recursiu. Quenrath.")"
    "$(bar "Introduir nombre natural:" 1)"
    "Producte recursiu. Quenrath."
    "$(window_named "Potència recursiva. Quenrath.")|$(button Tornar)|Potència recursiva. Quenrath."
    "$(window_named "Arrel quadrada. Quenrath.")|$(button Tornar)|Arrel quadrada. Quenrath."
    "$(box "L'arrel quadrada recursiva és:")| 1 seleccionat."
    "$(bar "Introduir nombre natural:" 1)|2"
    "$(box "L'arrel quadrada recursiva és:")|1,4142135623731 seleccionat."
    "$(window_named "Successió de Fibonacci. Quenrath.")|$(button Tornar)|Successió de Fibonacci. Quenrath."
    "$(window_named "Torres de Hanoi. Quenrath.")|$(button Tornar)|Torres de Hanoi. Quenrath."
    "$(bar "Introduir el nombre de discos:" 1)"
    "$(box "Introduir el nombre de discos:")| 1 seleccionat."
    "$(box "L'ordre de moviment dels discos és:")|Moure el disc 1 del pal A al C."
)
