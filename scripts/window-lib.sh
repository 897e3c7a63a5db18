# Shared by the window scripts: starts a virtual X display and the game in a
# 540x960 window on it, and cleans both up on exit.
#
#   . scripts/window-lib.sh
#   open_game_window NAME BUILD_DIR [GAME ARGUMENTS...]
#
# Sets $game, $work (a temporary folder), $game_pid and $window.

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
