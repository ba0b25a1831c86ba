#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, and only those: with
# "program", what building and running the program needs; with "tests"
# (the default), that and what the tests and benchmarks add. As root it uses
# apt-get directly, otherwise through sudo.
# Usage: tools/deps.sh [program|tests|package]
set -eu

# Building the program, and what it needs to run: Qt's widgets, Qt
# Linguist's tools (lupdate and lrelease, and their CMake functions), Qt's
# own translations, the X library for what Qt does not tell the window
# system, and the fonts its screens name.
program_packages="
cmake
g++
make
pkg-config
libxcb1-dev
qt6-base-dev
qt6-tools-dev
qt6-l10n-tools
qt6-translations-l10n
fonts-liberation2
"

# The tests and benchmarks: their libraries, the test locales, a private X
# server with the desktops' window managers and the tools that drive and
# read it, a Wayland desktop, the settings portal with GNOME's settings, the
# screen reader with its speech and accessibility bus,
# the install and package checks (dpkg-buildpackage wants build-essential as
# well as the Build-Depends), and the checks of the sources themselves.
test_packages="
libgtest-dev
libbenchmark-dev
librapidcheck-dev
libatspi2.0-dev
locales
xvfb
xauth
xdotool
wmctrl
xrestop
xclip
x11-utils
openbox
xfwm4
xfconf
kwin-x11
kwin-style-breeze
mutter
gnome-shell
qt6-gtk-platformtheme
xdg-desktop-portal
xdg-desktop-portal-gtk
dconf-service
gsettings-desktop-schemas
libglib2.0-bin
weston
xwayland
qt6-wayland
imagemagick
orca
speech-dispatcher
at-spi2-core
dbus-x11
desktop-file-utils
appstream
build-essential
dpkg-dev
debhelper
file
lintian
man-db
groff-base
git
clang-format
clang-tidy
shellcheck
"

# Making the release and Debian's packages: the tarball from git, the
# source and binary packages, their checks and the package's own tests. The
# Build-Depends come from the packaging itself (tools/package.sh).
package_packages="
git
xz-utils
dpkg-dev
debhelper
lintian
autopkgtest
"

# The desktop style and platform theme of KDE Plasma (Breeze, and KDE's
# settings read through the platform theme), for the tests of the program
# under them: only where the release builds them for Qt 6 (Debian 13 and
# later; Debian 12 has them for Qt 5 alone, which the program cannot load).
kde_packages="
kde-style-breeze
plasma-integration
"

# Those of the KDE packages that this release builds for Qt 6 (apt's lists
# must have been read).
kde_for_qt6() {
    for package in $kde_packages; do
        apt-cache show --no-all-versions "$package" 2>/dev/null |
            grep -q '^Depends:.*libqt6' && echo "$package"
    done
}

case ${1:-tests} in
    program) packages=$program_packages ;;
    tests) packages="$program_packages $test_packages" ;;
    package) packages=$package_packages ;;
    *) echo "usage: $0 [program|tests|package]" >&2; exit 2 ;;
esac

# The packages of the list that are not installed. One query for the whole
# list: this runs before every start of the program.
not_installed() {
    [ $# -gt 0 ] || return 0
    installed=" $(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
                 awk '$1 == "installed" { printf "%s ", $2 }')"
    for package in "$@"; do
        case $installed in *" $package "*) ;; *) printf ' %s' "$package" ;; esac
    done
}
# True once apt has read the lists of packages (a fresh machine has none).
lists_read() {
    for list in /var/lib/apt/lists/*_Packages*; do
        [ -e "$list" ] && return 0
    done
    return 1
}
# shellcheck disable=SC2086 # the list is meant to split into words
missing=$(not_installed $packages)
# The KDE packages are looked for in apt's lists as they stand; where there
# are none yet, once they have been read below.
lists_unread=""
if [ "${1:-tests}" = tests ]; then
    # shellcheck disable=SC2046 # the list is meant to split into words
    missing="$missing$(not_installed $(kde_for_qt6))"
    lists_read || lists_unread=yes
fi
[ -z "$missing" ] && [ -z "$lists_unread" ] && exit 0

# Without root, sudo must exist and let this user in (it asks for the
# password here, once); otherwise the teacher is told what to run as root.
cannot_install() {
    echo "Faltan paquetes y $1: instálelos como root con" >&2
    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
    echo "y vuelva a intentarlo." >&2
    exit 1
}
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif ! command -v sudo >/dev/null; then
    cannot_install "no hay sudo"
elif ! sudo -v; then
    cannot_install "sudo no le deja instalarlos"
else
    sudo="sudo"
fi
echo "Instalando:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
if [ "${1:-tests}" = tests ]; then
    # shellcheck disable=SC2046 # the list is meant to split into words
    for package in $(not_installed $(kde_for_qt6)); do
        case "$missing " in *" $package "*) ;; *) missing="$missing $package" ;; esac
    done
fi
[ -n "$missing" ] || exit 0
# shellcheck disable=SC2086 # the list is meant to split into words
$sudo apt-get install -y -q --no-install-recommends $missing
