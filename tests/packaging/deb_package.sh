#!/bin/sh
# deb_package.sh BUILD_DIR VERSION SCRIPT: cpack builds the Debian package of the
# build; unpacked with dpkg-deb into a temporary folder, the game there reports
# its version and plays a stage headless with the data it finds beside itself.
# Exit 77 (skipped) without cpack, dpkg-deb or dpkg-shlibdeps.
set -eu
build="$1"
version="$2"
# The game runs in a temporary folder: the script is named from the root.
script="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed; skipped"
        exit 77
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb="$(ls "$work"/out/*.deb)"
dpkg-deb -I "$deb"

fail() {
    echo "$*"
    exit 1
}
[ "$(dpkg-deb -f "$deb" Package)" = lineclaim ] || fail "package name is not lineclaim"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
for dep in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-noto-core fonts-noto-cjk; do
    case ", $depends," in
        *", $dep"[\ ,]*) ;;
        *) fail "Depends lacks $dep: $depends" ;;
    esac
done

dpkg-deb -x "$deb" "$work/root"
# Nothing of the build tree or the player's folders may stand in for the package's own files.
home="$work/home"
mkdir -p "$home"
run() {
    (cd "$work" && env -u LINECLAIM_DATA_DIR HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy \
        PATH="$work/root/usr/bin:$PATH" "$@")
}
# Started through PATH, as a desktop entry starts it.
got="$(run lineclaim --version)"
[ "$got" = "lineclaim $version" ] || fail "--version printed '$got'"
result="$(run lineclaim --headless --stage Normal:0 --script "$script" --json)" || fail "headless run failed: $result"
echo "$result"
case "$result" in
    *'"win":true'*) ;;
    *) fail "the stage was not won from the unpacked package" ;;
esac
