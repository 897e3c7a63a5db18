# Shared by the window scripts: starts a virtual X display and the game in a
# 540x960 window on it, and cleans both up on exit.
#
#   . scripts/window-lib.sh
#   open_game_window NAME BUILD_DIR [GAME ARGUMENTS...]
#
# Sets $game, $work (a temporary folder), $game_pid and $window.
#
# Then, for the scripts that play the window with the mouse:
#   play_pointer VERB A B C D E   plays a `tap` or `drag` line; false for any other verb
#   shot NAME                     saves the window as $out/NAME.png (needs $out and $here)

xvfb_pid=""
game_pid=""
work=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT INT TERM

open_game_window() {
    name=$1
    build=$2
    shift 2
    game="$build/src/app/lineclaim"
    [ -x "$game" ] || { echo "$name: no game at $game" >&2; exit 1; }
    work=$(mktemp -d)
    display=:$((50 + $$ % 40))
    Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    sleep 1
    export DISPLAY="$display"
    SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" "$game" --data-dir "$build/data" --save-dir "$work/save" \
        --windowed 540x960 "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    sleep 3
    window=$(xdotool search --pid "$game_pid" | head -n 1)
    [ -n "$window" ] || { echo "$name: the game opened no window" >&2; cat "$work/game.log" >&2; exit 1; }
}

# A point of a stage's opening view (world units: camera at 0, 0 with a half
# height of 7.5) in the 540x960 window, whose play area fills it.
px() { echo "$1" | awk '{ printf "%d", 270 + $1 * 64 }'; }
py() { echo "$1" | awk '{ printf "%d", 480 - $1 * 64 }'; }
# A point of the 1080x1920 reference screen (y up) in the window.
sx() { echo "$1" | awk '{ printf "%d", $1 / 2 }'; }
sy() { echo "$1" | awk '{ printf "%d", (1920 - $1) / 2 }'; }

shot() {
    xwd -id "$window" -silent >"$work/shot.xwd"
    python3 "$here/xwd_to_png.py" "$work/shot.xwd" "$out/$1.png"
}

# `tap X Y [px]` clicks; `drag X1 Y1 X2 Y2 S` (world units) holds the button
# down along the line for S seconds, in twelve steps.
play_pointer() {
    case "$1" in
        tap)
            if [ "$4" = px ]; then x=$(sx "$2"); y=$(sy "$3"); else x=$(px "$2"); y=$(py "$3"); fi
            xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
        drag)
            steps=12
            xdotool mousemove --window "$window" "$(px "$2")" "$(py "$3")" mousedown 1
            i=1
            while [ "$i" -le "$steps" ]; do
                x=$(echo "$2 $4 $i $steps" | awk '{ print $1 + ($2 - $1) * $3 / $4 }')
                y=$(echo "$3 $5 $i $steps" | awk '{ print $1 + ($2 - $1) * $3 / $4 }')
                sleep "$(echo "$6 $steps" | awk '{ print $1 / $2 }')"
                xdotool mousemove --window "$window" "$(px "$x")" "$(py "$y")"
                i=$((i + 1))
            done
            xdotool mouseup 1 ;;
        *) return 1 ;;
    esac
}
