#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release and Debian's packages of the last commit into dist/: the
# upstream tarball ondaval-VERSION.tar.xz (git archive: the committed tree,
# without git's own files), and from it, by dpkg-buildpackage, the source
# package (.dsc) and the binary package (.deb) with their .changes, which
# lintian must pass without an error, a warning or an info tag that is not
# overridden. First it installs what is missing: Debian's packaging tools,
# and the Build-Depends named by the packaging itself.
# The version is CMake's project(VERSION); the Debian revision is
# packaging/debian/changelog's. DEB_BUILD_OPTIONS is passed on (nocheck
# skips the build-time tests, parallel=N sets the jobs).
# Usage: tools/package.sh
set -eu
# The source package keeps the modes of the files it is made of: the ones
# unpacked and copied here get Debian's usual modes, whatever the caller's
# umask, so that every packager makes the same .debian.tar.xz and .dsc.
umask 022
top=$(cd "$(dirname "$0")/.." && pwd)
dist=$top/dist
"$top/tools/deps.sh" package
cd "$top"

version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package: no VERSION in CMakeLists.txt's project()" >&2; exit 1; }
tarball=ondaval-$version.tar.xz
mkdir -p "$dist"
# git archive gives every file the commit's time, in git's order, so two
# runs on one commit give the same bytes; xz on one thread is deterministic.
git archive --format=tar --prefix="ondaval-$version/" HEAD | xz -9 -T1 >"$dist/$tarball"
echo "package: $tarball"

# Debian builds from the tarball unpacked, with the packaging beside it as
# debian/, in a folder of its own; dpkg-buildpackage writes next to it.
work=$(mktemp -d "${TMPDIR:-/tmp}/ondaval-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$dist/$tarball" "$work/ondaval_$version.orig.tar.xz"
tar -xf "$work/ondaval_$version.orig.tar.xz" -C "$work"
source=$work/ondaval-$version
cp -r "$source/packaging/debian" "$source/debian"

if ! (cd "$source" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "package: instalando las dependencias de compilación"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -q --no-install-recommends "$source"
fi

# On every core, unless DEB_BUILD_OPTIONS says how many.
jobs=-J
case " ${DEB_BUILD_OPTIONS:-} " in *" parallel="*) jobs="" ;; esac
# shellcheck disable=SC2086 # no option at all when the caller chose
(cd "$source" && dpkg-buildpackage -us -uc $jobs)
changes=$(cd "$work" && ls ondaval_*.changes)
# Into dist/: the files that the .changes names, and it; a previous build's
# go first, so that dist/*.changes names this one.
rm -f "$dist"/ondaval_*.changes "$dist"/ondaval_*.dsc "$dist"/ondaval*_*.deb \
    "$dist"/ondaval_*.buildinfo "$dist"/ondaval_*.debian.tar.xz
sed -n '/^Files:/,/^[^ ]/s/^ [^ ]* [0-9]* [^ ]* [^ ]* //p' "$work/$changes" |
    while read -r file; do mv "$work/$file" "$dist/"; done
mv "$work/$changes" "$dist/"
echo "package: in dist/:"
(cd "$dist" && ls -1)

# lintian keeps its scratch files in TMPDIR; they go with the work folder.
TMPDIR=$work lintian --fail-on error,warning --display-info "$dist/$changes" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian"; exit 1; }
cat "$work/lintian"
# The Standards-Version is unstable's, where a new package enters Debian:
# Debian 12's and 13's lintian call it newer than they know (overridden,
# with the reason), and unstable's finds that override unused. That is the
# one remark allowed, where lintian knows the version.
allowed='^I: ondaval source: unused-override newer-standards-version '
if grep '^I: ' "$work/lintian" | grep -v "$allowed" >/dev/null; then
    echo "package: lintian has information tags that are neither mended nor overridden" >&2
    exit 1
fi
echo "package: lintian: no error, no warning, no info tag left"
