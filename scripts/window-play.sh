#!/bin/sh
# Plays a stage in the game window with the mouse, on a virtual X display, from
# a script (tests/solutions/*.script and tests/window/*.script: wait, tap, drag,
# until-end; `tap X Y px` for a point on the screen), and saves pictures of the
# window before the first move and at the first result next to the offscreen
# pictures of the same moments. A comment line `#shot NAME` saves the window as
# OUT_DIR/NAME.png at that point; the script goes on after `until-end`, so it can
# press the result screen's buttons.
#
#   scripts/window-play.sh BUILD_DIR STAGE SCRIPT OUT_DIR [SECONDS_AFTER_END]
#   e.g. scripts/window-play.sh build/release Normal:7 tests/solutions/Stage_Normal_08.script /tmp/play
#
# The window is 540x960 and its play area fills it; world coordinates become
# window pixels through the stage's opening view (camera at 0, 0 with a half
# height of 7.5 world units), which is where a script's taps and drags are meant.
# Needs Xvfb, xdotool and python3.
set -eu

build=${1:?usage: scripts/window-play.sh BUILD_DIR STAGE SCRIPT OUT_DIR [SECONDS_AFTER_END]}
stage=${2:?stage}
script=${3:?script}
out=${4:?output folder}
after=${5:-6}
here=$(dirname "$0")

mkdir -p "$out"
. "$here/window-lib.sh"
open_game_window window-play "$build" --stage "$stage"

xdotool mousemove --window "$window" 5 5
sleep 0.5
xwd -id "$window" -silent >"$work/start.xwd"
python3 "$here/xwd_to_png.py" "$work/start.xwd" "$out/window_start.png"
played=0
while read -r verb a b c d e; do
    case "$verb" in
        wait) sleep "$a" ;;
        tap|drag) play_pointer "$verb" "$a" "$b" "$c" "$d" "$e" ;;
        until-end)
            sleep "$after"
            if [ "$played" -eq 0 ]; then shot window; fi
            played=1 ;;
        '#shot') shot "$a" ;;
        ''|\#*) ;;
        *) echo "window-play: '$verb' is not played by this script" >&2; exit 1 ;;
    esac
done <"$script"
if [ "$played" -eq 0 ]; then
    echo "window-play: the script has no until-end; taking the picture now" >&2
    sleep "$after"
    shot window
fi
"$game" --screenshot "$out/offscreen_start.png" --stage "$stage" --at 0.4 --size 540x960 --data-dir "$build/data" >/dev/null
"$game" --screenshot "$out/offscreen_end.png" --stage "$stage" --script "$script" --size 540x960 --data-dir "$build/data" >/dev/null
"$game" --headless --stage "$stage" --script "$script" --data-dir "$build/data"
echo "window-play: $out/window_start.png and $out/window.png (the window before the first move and at the end),"
echo "             $out/offscreen_start.png and $out/offscreen_end.png (the same moments drawn offscreen)"
