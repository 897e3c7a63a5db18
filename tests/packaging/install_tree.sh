#!/bin/sh
# install_tree.sh BUILD_DIR APP_ID "SIDES": `cmake --install` into a temporary
# DESTDIR puts every file of a desktop install in place; the icons are RGBA
# PNGs of their folder's size; appstreamcli checks the tree as a whole.
set -eu
build="$1"
id="$2"
sides="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    exit 1
}
usr="$work/root/usr"
status=0
need() {
    if [ ! -e "$usr/$1" ]; then
        echo "missing from the install: /usr/$1"
        status=1
    fi
}
need bin/lineclaim
need share/lineclaim/data/csv/StageLevelTable.csv
need share/lineclaim/data/maps/Stage_Normal_01.map
need share/lineclaim/data/sounds/BGM_LobbyScene.wav
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
need "share/icons/hicolor/scalable/apps/$id.svg"
# PNG: width and height are bytes 16..23 (big endian), the colour type byte 25 (6 = RGBA).
for side in $(echo "$sides" | tr ';' ' '); do
    png="share/icons/hicolor/${side}x${side}/apps/$id.png"
    need "$png"
    [ -e "$usr/$png" ] || continue
    set -- $(od -An -tu1 -j16 -N10 "$usr/$png")
    width=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))
    height=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
    if [ "$width" -ne "$side" ] || [ "$height" -ne "$side" ] || [ "${10}" -ne 6 ]; then
        echo "/usr/$png is ${width}x${height}, colour type ${10} (want ${side}x${side}, 6)"
        status=1
    fi
done
# Half-written outputs of the build and the source tree's hidden files are no part of the game.
stray="$(find "$usr" -name '*.part' -o -name '.*')"
if [ -n "$stray" ]; then
    echo "stray files installed:"
    echo "$stray"
    status=1
fi
[ "$status" -eq 0 ] || exit 1
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net "$work/root"
else
    echo "appstreamcli is not installed; the tree's metadata was not validated"
fi
