#!/bin/bash
# Installs the program the way a teacher gets it and checks what arrives:
# - `cmake --install` puts the program, its desktop entry, its icons and its
#   AppStream metainfo in place, all under one reverse-DNS identifier, and
#   desktop-file-validate and appstreamcli pass them;
# - `cpack -G DEB` makes a package with those same files, whose dependencies
#   are real packages that apt resolves on a system with nothing installed;
# - the program unpacked from that package starts under Xvfb, goes through
#   every screen and ends, with a fresh HOME and XDG folders in which nothing
#   of its own appears.
# Usage: package.sh BUILD_DIR CONTROLPLACES
set -euo pipefail
build=$1
places=$2
here=$(cd "$(dirname "$0")" && pwd)
id=org.quenrath.Ondaval
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

expected="usr/bin/ondaval
usr/share/applications/$id.desktop
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/metainfo/$id.metainfo.xml"

# 1. cmake --install
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/stage" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:"$'\n'"$installed"
desktop=$work/stage/usr/share/applications/$id.desktop
metainfo=$work/stage/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=ondaval" "$desktop" || fail "the desktop entry does not start ondaval"
grep -q "^Categories=Education;" "$desktop" || fail "not in the Education category"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
[ "$(identify -format %wx%h "$work/stage/usr/share/icons/hicolor/32x32/apps/$id.png")" = 32x32 ] \
    || fail "the 32x32 icon is not 32 x 32"
[ "$(identify -format %wx%h "$work/stage/usr/share/icons/hicolor/64x64/apps/$id.png")" = 64x64 ] \
    || fail "the 64x64 icon is not 64 x 64"
readelf -d "$work/stage/usr/bin/ondaval" | grep -q 'R.*PATH' && fail "the installed program has a search path"
echo "install: $(echo "$expected" | wc -l) files, validated"

# 2. cpack -G DEB
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack"
deb=$(ls "$work"/package/ondaval_*_amd64.deb)
[ "$(dpkg-deb -f "$deb" Package)" = ondaval ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 qt6-translations-l10n; do
    case ", $depends," in *", $needed "* | *", $needed,"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
# Every dependency is a package that Debian has (here: one that is installed).
for dependency in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/ //g'); do
    dpkg-query -W "$dependency" >/dev/null 2>&1 || fail "no Debian package $dependency"
done
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$packaged" = "$expected" ] || fail "packaged files differ:"$'\n'"$packaged"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $depends"

# What apt would install for it on a Debian 12 where nothing is installed yet:
# every dependency must resolve from the archive. Needs the package lists.
if ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    : >"$work/empty-status"
    plan=$(apt-get -s -o Dir::State::status="$work/empty-status" install "$deb" 2>&1) \
        || fail "apt cannot install the package on an empty system:"$'\n'"$plan"
    for needed in ondaval libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
        grep -q "^Inst $needed " <<<"$plan" || fail "apt would not install $needed"
    done
    echo "apt on an empty Debian: installs the package and $(grep -c '^Inst' <<<"$plan") packages in all"
else
    echo "apt: no package lists on this machine, so no simulated install"
fi

# 3. The packaged program, with a home of its own.
dpkg-deb -x "$deb" "$work/root"
home=$work/home
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/state" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/runtime \
    "$here/../e2e/walkthrough.sh" "$work/root/usr/bin/ondaval" "$places" "$work/shots" >/dev/null \
    || fail "the packaged program did not go through its screens"
# Fontconfig's cache is the system library's, not ours; anything else is.
written=$(cd "$home" && find . -mindepth 1 ! -type d | grep -v '^\./cache/fontconfig/' || true)
[ -z "$written" ] || fail "the program left files in its fresh home:"$'\n'"$written"
echo "packaged program: went through every screen, wrote no file of its own"
