#!/bin/sh
# Installs the Debian packages Lineclaim needs to build, test and play.
# Idempotent: installs only what is missing and refreshes the package lists only then.
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config clang python3
libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
libsqlite3-dev nlohmann-json3-dev libtomlplusplus-dev libcurl4-openssl-dev
libarchive-dev libssl-dev libcpp-httplib-dev
libfontconfig-dev libharfbuzz-dev libfreetype-dev
libgtest-dev libgmock-dev libbenchmark-dev
fonts-noto-core fonts-noto-cjk
xvfb xauth xdotool x11-apps bc
libclang-rt-14-dev
appstream desktop-file-utils dpkg-dev
"

missing=""
for pkg in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    echo "install-deps: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "install-deps: need root or sudo to install:$missing" >&2
    exit 1
fi

echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
