#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, and
# only those that are missing: with apt-get as root, through sudo otherwise.
set -eu

packages="
cmake
g++
make
pkg-config
libgtest-dev
libbenchmark-dev
locales
qt6-base-dev
qt6-translations-l10n
fonts-liberation2
xvfb
xauth
xdotool
x11-utils
openbox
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
dpkg-dev
file
lintian
man-db
groff-base
git
"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Instalando:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into words
$sudo apt-get install -y -q --no-install-recommends $missing
