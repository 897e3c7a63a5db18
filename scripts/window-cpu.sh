#!/bin/sh
# Measures how much of one CPU core the game window takes while focused, while
# in the background (unfocused) and while hidden, on a virtual X display.
#
#   scripts/window-cpu.sh BUILD_DIR [SECONDS]
#
# Needs Xvfb, xdotool and bc. There is no window manager on the virtual
# display, so "hidden" unmaps the window, which is what a window manager does
# when it minimises one. The game's own process is sampled from /proc, all of
# its threads together (with the software OpenGL of a virtual display, that
# includes the rendering threads).
set -eu

build=${1:?usage: scripts/window-cpu.sh BUILD_DIR [SECONDS]}
secs=${2:-10}
. "$(dirname "$0")/window-lib.sh"
open_game_window window-cpu "$build"

# Percent of one core used by the game over $secs seconds.
sample() {
    t0=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    sleep "$secs"
    t1=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    echo "scale=1; ($t1 - $t0) * 100 / ($(getconf CLK_TCK) * $secs)" | bc
}

xdotool mousemove --window "$window" 20 20 windowfocus "$window"
sleep 1
echo "focused:    $(sample) % of one core"
# The pointer leaves the window and the focus goes back to the root window.
xdotool mousemove 5 5
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -n 1)" 2>/dev/null || true
sleep 1
echo "background: $(sample) % of one core"
xdotool windowunmap "$window"
sleep 1
echo "hidden:     $(sample) % of one core"
