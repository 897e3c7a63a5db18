#!/bin/sh
# Plays the whole game in its window with the mouse and the keyboard, on a
# virtual X display: from the logo through the lobby and into stages, from a
# script (tests/window/*.script), then closes the window as its close button
# does and checks that the device store was left whole and kept the progress.
#
#   scripts/window-game.sh BUILD_DIR SCRIPT OUT_DIR
#   e.g. scripts/window-game.sh build/dev tests/window/from_start_tour.script /tmp/tour
#
# Script lines: `wait S`; `tap X Y px` (a point of the 1080x1920 reference
# screen, y up, as in headless scripts) or `tap X Y` (world units of a stage's
# opening view); `drag X1 Y1 X2 Y2 S` (world units); `key NAME` (an X key name:
# Escape, Left, Right); `#shot NAME` saves the window as OUT_DIR/NAME.png;
# `close` closes the window (at the end of the script when it does not).
# After the window has closed, each `#expect-stage TYPE INDEX` line asks for a
# stored record of that stage (it was played to its result before the close).
# Needs Xvfb, xdotool, python3 and sqlite3.
set -eu

build=${1:?usage: scripts/window-game.sh BUILD_DIR SCRIPT OUT_DIR}
script=${2:?script}
out=${3:?output folder}
here=$(dirname "$0")

mkdir -p "$out"
. "$here/window-lib.sh"
open_game_window window-game "$build"

close_window() {
    python3 "$here/x11_close.py" "$window"
    i=0
    while kill -0 "$game_pid" 2>/dev/null && [ "$i" -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    if kill -0 "$game_pid" 2>/dev/null; then echo "window-game: the game did not end after its window was closed" >&2; exit 1; fi
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    if [ "$status" -ne 0 ]; then echo "window-game: the game ended with status $status" >&2; cat "$work/game.log" >&2; exit 1; fi
}

xdotool mousemove --window "$window" 5 5
closed=0
while read -r verb a b c d e; do
    case "$verb" in
        wait) sleep "$a" ;;
        tap|drag) play_pointer "$verb" "$a" "$b" "$c" "$d" "$e" ;;
        key) xdotool key --window "$window" "$a" ;;
        '#shot') shot "$a" ;;
        close) close_window; closed=1; break ;;
        ''|\#*) ;;
        *) echo "window-game: '$verb' is not played by this script" >&2; exit 1 ;;
    esac
done <"$script"
[ "$closed" -eq 1 ] || close_window

# The store opens as it was left (no damaged file set aside) and holds the records.
store="$work/save/device_store.db"
[ -f "$store" ] || { echo "window-game: no device store at $store" >&2; exit 1; }
sqlite3 "$store" "PRAGMA integrity_check;" | grep -qx ok || { echo "window-game: the device store is damaged" >&2; exit 1; }
ls "$work/save" | grep -q damaged && { echo "window-game: a damaged store was set aside" >&2; exit 1; }
grep '^#expect-stage' "$script" | while read -r _ type index; do
    record=$(sqlite3 "$store" "SELECT * FROM entries WHERE key = 'Stage_${type}_${index}';" 2>/dev/null || true)
    echo "window-game: Stage_${type}_${index}: ${record:-no record}"
    [ -n "$record" ] || { echo "window-game: Stage_${type}_${index} was not stored" >&2; exit 1; }
done
echo "window-game: the window closed cleanly; pictures in $out"
