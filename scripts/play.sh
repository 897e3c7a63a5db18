#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
# The game, its data and the tutorial pictures it takes of itself.
cmake --build --preset release --target lineclaim lineclaim_tutorial_screenshots
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "play: no display here. Try the headless mode, for example:"
    echo "  ./build/release/src/app/lineclaim --headless --stage Normal:0 --script tests/solutions/Stage_Normal_01.script --json"
    echo "  ./build/release/src/app/lineclaim --screenshot shot.png --stage Normal:0"
    echo "(see README.md and lineclaim --help)"
    exit 0
fi
exec ./build/release/src/app/lineclaim "$@"
