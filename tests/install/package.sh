#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does (dpkg-buildpackage, from the
# project's tracked files with packaging/debian beside them as debian/, the
# build-time tests left to the suite) and checks what a teacher installs:
# - the package holds the program, its desktop entry, icons and AppStream
#   metainfo under one reverse-DNS identifier, the manual page, changelog
#   and copyright file; desktop-file-validate and appstreamcli pass them;
# - its dependencies are real packages that apt resolves on a system with
#   nothing installed, and lintian finds no error, warning or info tag that
#   is not overridden;
# - the manual page reads cleanly and man finds it;
# - the program unpacked from the package starts under Xvfb, goes through
#   every screen and ends, with a fresh HOME and XDG folders in which nothing
#   of its own appears, and its windows name its installed desktop entry;
# - a second build, later, in a folder of another name and with the build
#   folder outside the sources, gives the same package byte for byte.
# Usage: package.sh SOURCE_DIR CONTROLPLACES APP_ID
set -euo pipefail
top=$(cd "$1" && pwd)
places=$2
here=$(cd "$(dirname "$0")" && pwd)
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The binary package built from a copy of the sources in folder $1, and if
# $2 is given with CMake's build folder there (outside the sources) rather
# than in the sources; prints the .deb's path. The suite runs the build-time
# tests itself: nocheck.
build_package() {
    local source=$1 options=
    [ -z "${2:-}" ] || options="--builddirectory=$2"
    "$top/tools/copy-tree.sh" "$source"
    cp -r "$source/packaging/debian" "$source/debian"
    (cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DH_OPTIONS=$options \
        dpkg-buildpackage -b -us -uc -Pnocheck >"$source.log" 2>&1) || {
        # Said on stderr: the caller takes the .deb's path from stdout.
        echo "FAIL: dpkg-buildpackage in $source:"$'\n'"$(tail -n 40 "$source.log")" >&2
        exit 1
    }
    ls "$(dirname "$source")"/ondaval_*_amd64.deb
}

expected="usr/bin/ondaval
usr/share/applications/$id.desktop
usr/share/doc/ondaval/changelog.Debian.gz
usr/share/doc/ondaval/copyright
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/lintian/overrides/ondaval
usr/share/man/man1/ondaval.1.gz
usr/share/metainfo/$id.metainfo.xml"

# 1. The package and the files it holds.
deb=$(build_package "$work/first/ondaval")
[ "$(dpkg-deb -f "$deb" Package)" = ondaval ] || fail "package name"
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$packaged" = "$expected" ] || fail "packaged files differ:"$'\n'"$packaged"
dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/$id.desktop
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream")"
grep -q "Validation was successful" "$work/appstream" ||
    fail "appstreamcli: $(cat "$work/appstream")"
# The metainfo names its developer as AppStream 1.0 asks (<developer id>);
# an AppStream before 1.0 does not know that element yet and says so, and
# that is the one remark allowed, there only.
allowed='^$'
case $(appstreamcli --version) in *"version: 0."*) allowed=': unknown-tag developer$' ;; esac
remarks=$(grep -E '^[EWIP]: ' "$work/appstream" | grep -Ev "$allowed" || true)
[ -z "$remarks" ] || fail "appstreamcli has remarks: $(cat "$work/appstream")"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names no licence"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=ondaval" "$desktop" || fail "the desktop entry does not start ondaval"
grep -q "^Categories=Education;" "$desktop" || fail "not in the Education category"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
# The one version, CMake's, in the package's name and in what it installs.
version=$(dpkg-deb -f "$deb" Version)
version=${version%-*}
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
zcat "$work/root/usr/share/man/man1/ondaval.1.gz" | grep -q "^\.TH ONDAVAL 1 [^ ]* \"Ondaval $version\"" ||
    fail "the manual page is not for version $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
[ "$(identify -format %wx%h "$work/root/usr/share/icons/hicolor/32x32/apps/$id.png")" = 32x32 ] \
    || fail "the 32x32 icon is not 32 x 32"
[ "$(identify -format %wx%h "$work/root/usr/share/icons/hicolor/64x64/apps/$id.png")" = 64x64 ] \
    || fail "the 64x64 icon is not 64 x 64"
readelf -d "$work/root/usr/bin/ondaval" | grep -q 'R.*PATH' && fail "the installed program has a search path"
echo "package: $(basename "$deb"), $(echo "$expected" | wc -l) files, validated;" \
    "$(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"

# 2. What it depends on.
depends=$(dpkg-deb -f "$deb" Depends)
# Each Qt library that the program links, by the package that gives it on
# this release (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13), and
# the X platform plugin, fonts and translations that it loads at run time.
qt_libraries=$(readelf -d "$work/root/usr/bin/ondaval" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\]/\1/p')
[ -n "$qt_libraries" ] || fail "the program links no Qt library"
qt_packages=$(for library in $qt_libraries; do
    dpkg-query -S "*/$library" | sed -n '1s/:.*//p'
done)
for needed in $qt_packages fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n; do
    case ", $depends," in *", $needed "* | *", $needed,"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
# Every dependency is a package that Debian has (here: one that is installed).
for dependency in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/ //g'); do
    dpkg-query -W "$dependency" >/dev/null 2>&1 || fail "no Debian package $dependency"
done
echo "Depends: $depends"
# Debian's own checks: no error, no warning, no info tag left unexplained.
# lintian keeps its scratch files in TMPDIR; they go with the work folder.
TMPDIR=$work lintian --fail-on error,warning,info --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian:"$'\n'"$(cat "$work/lintian")"
grep -E '^[EWI]: ' "$work/lintian" && fail "lintian has errors, warnings or info tags"
echo "lintian: no error, no warning, no info tag left"

# What apt would install for it on this release with nothing installed yet:
# every dependency must resolve from the archive. Needs the package lists.
if ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    : >"$work/empty-status"
    plan=$(apt-get -s -o Dir::State::status="$work/empty-status" install "$deb" 2>&1) \
        || fail "apt cannot install the package on an empty system:"$'\n'"$plan"
    for needed in ondaval $qt_packages fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n; do
        grep -q "^Inst $needed " <<<"$plan" || fail "apt would not install $needed"
    done
    echo "apt on an empty Debian: installs the package and $(grep -c '^Inst' <<<"$plan") packages in all"
else
    echo "apt: no package lists on this machine, so no simulated install"
fi

# 3. The manual page from the package: man reads it without a warning, so
# does groff at its strictest, and man finds it by name under C and under a
# Spanish locale.
page=$work/root/usr/share/man/man1/ondaval.1.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.warnings" ||
    fail "man -l: $(cat "$work/man.warnings")"
[ ! -s "$work/man.warnings" ] || fail "man -l warns:"$'\n'"$(cat "$work/man.warnings")"
zcat "$page" | groff -ww -k -man -Tutf8 -z 2>"$work/groff.warnings"
[ ! -s "$work/groff.warnings" ] || fail "groff -ww warns:"$'\n'"$(cat "$work/groff.warnings")"
for section in NOMBRE SINOPSIS "DESCRIPCIÓN" ENTORNO "LECTOR DE PANTALLA" "ESTADO DE SALIDA"; do
    grep -qx "$section" "$work/man.txt" || fail "the manual page has no section $section"
done
for word in LC_ALL LC_NUMERIC LANG QT_SCALE_FACTOR QT_QPA_PLATFORM; do
    grep -qw "$word" "$work/man.txt" || fail "the manual page does not mention $word"
done
for locale in C es_ES.UTF-8; do
    found=$(LC_ALL=$locale MANPATH=$work/root/usr/share/man man -w ondaval 2>/dev/null) ||
        fail "man does not find ondaval under $locale"
    [ "$found" = "$page" ] || fail "man finds $found under $locale"
done
echo "manual page: read without warnings, found by man ondaval"

# 4. The packaged program, with a home of its own.
home=$work/home
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/state" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime \
    "$here/../e2e/walkthrough.sh" "$work/root/usr/bin/ondaval" "$places" "$work/shots" >/dev/null \
    || fail "the packaged program did not go through its screens"
# Fontconfig's cache is the system library's, not ours; anything else is.
written=$(cd "$home" && find . -mindepth 1 ! -type d | { grep -v '^\./cache/fontconfig/' || true; })
[ -z "$written" ] || fail "the program left files in its fresh home:"$'\n'"$written"
echo "packaged program: went through every screen, wrote no file of its own"
"$here/desktop-entry.sh" "$work/root/usr/bin/ondaval" "$places" "$work/root/usr/share/applications" \
    || fail "the packaged program's windows do not name its installed desktop entry"

# 5. Reproducible: built again, later, from a copy in a folder of another
# name, with CMake's build folder outside it, the package is the same byte
# for byte.
second=$(build_package "$work/elsewhere/ondaval-built-again" "$work/elsewhere/build/obj")
if ! cmp "$deb" "$second"; then
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second") || true
    mkdir "$work/x1" "$work/x2"
    dpkg-deb -x "$deb" "$work/x1"
    dpkg-deb -x "$second" "$work/x2"
    diff -r "$work/x1" "$work/x2" || true
    fail "two builds of one commit give different packages"
fi
echo "reproducible: a second build in another folder gives the same $(sha256sum "$deb" | cut -c1-16)…"
