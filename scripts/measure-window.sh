#!/bin/sh
# Measures the game window against a bare SDL2 program (scripts/minimal-window.c,
# built here) on a virtual X display, and prints a table:
#   - exec to the first presented frame at 540x960 (median of RUNS launches of
#     each, alternating), timed from the launch by this script;
#   - resident memory and CPU of the lobby left alone for SECONDS once its
#     opening has played (its characters fidget now and then, the promotion
#     banner's picture plays), with the frames a second that presented a new
#     picture; CPU of the stage list left alone (nothing on it moves); CPU of
#     a stage left alone as it opens (Normal:12: nothing played, only
#     the glow of its waiting dots moves); resident memory after playing
#     Normal:7 to its result in the window (now and peak);
#   - frames a second, logic and drawing time of the window at 1080x1920 while
#     the dots of Normal:7 run (from the game's LINECLAIM_TRACE=1 lines).
#
#   scripts/measure-window.sh BUILD_DIR [RUNS] [SECONDS]
#
# BUILD_DIR is a Release build. Needs Xvfb, xdotool, a C compiler and the SDL2
# development files (scripts/install-deps.sh installs them). Figures of the
# software OpenGL of a virtual display; pin with taskset for steadier ones.
set -eu

build=${1:?usage: scripts/measure-window.sh BUILD_DIR [RUNS] [SECONDS]}
runs=${2:-5}
secs=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
game="$build/src/app/lineclaim"
stage=Normal:7
still=Normal:12
moves="$here/../tests/solutions/Stage_Normal_08.script"
[ -x "$game" ] || { echo "measure-window: no game at $game" >&2; exit 1; }
font=$(fc-match -f '%{file}' 'Noto Sans CJK JP' 2>/dev/null || true)

work=$(mktemp -d)
xvfb_pid=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

cc -O2 "$here/minimal-window.c" $(pkg-config --cflags --libs sdl2 SDL2_ttf) -o "$work/minimal-window"
display=:$((50 + $$ % 40))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data-home" LINECLAIM_TRACE=1

# launch NAME PROGRAM ARGS...: starts it in the background, its standard error
# in $work/NAME.log; sets $pid and $launched (seconds since the epoch).
launch() {
    name=$1
    shift
    launched=$(date +%s.%N)
    "$@" >/dev/null 2>"$work/$name.log" &
    pid=$!
}
game_window() { launch "$1" "$game" --data-dir "$build/data" --save-dir "$work/save" --windowed "$2" ${3:+--stage "$3"}; }
minimal_window() { launch "$1" "$work/minimal-window" "$2" "$3" ${4:+"$4"}; }
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}

# Milliseconds from the launch to the first presented frame, once NAME reports it.
first_frame() {
    for _ in $(seq 100); do
        clock=$(sed -n 's/^trace: first frame presented .*(wall clock \([0-9.]*\)).*/\1/p' "$work/$1.log")
        if [ -n "$clock" ]; then
            echo "$clock $launched" | awk '{ printf "%.0f", ($1 - $2) * 1000 }'
            return
        fi
        sleep 0.1
    done
    echo "measure-window: $1 presented no frame within 10 s" >&2
    cat "$work/$1.log" >&2
    exit 1
}
# Median of the frames a second that presented a new picture, from NAME's trace
# lines after line FROM.
presented() { tail -n +"$(($2 + 1))" "$work/$1.log" | sed -n 's/.* frames in .* s (\([0-9]*\) presented).*/\1/p' | median; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
rss_mib() { awk -v key="$1:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Cores used by $pid over $secs seconds.
cores() {
    t0=$(cpu_ticks)
    sleep "$secs"
    t1=$(cpu_ticks)
    echo "$t0 $t1 $(getconf CLK_TCK) $secs" | awk '{ printf "%.3f", ($2 - $1) / ($3 * $4) }'
}
ratio() { echo "$1 $2" | awk '{ printf ($2 > 0 ? "%.2f" : "-"), $1 / $2 }'; }

# Plays the taps and drags of a solution script with the mouse in a window
# SCALE times 540x960 that shows the stage's opening view (camera at 0, 0, half
# height 7.5), then waits AFTER seconds at `until-end`.
px() { echo "$1 $scale" | awk '{ printf "%d", (270 + $1 * 64) * $2 }'; }
py() { echo "$1 $scale" | awk '{ printf "%d", (480 - $1 * 64) * $2 }'; }
# The point a fraction I/12 of the way from A to B.
between() { echo "$1 $2 $3" | awk '{ print $1 + ($2 - $1) * $3 / 12 }'; }
play() {
    scale=$1
    after=$2
    window=$(xdotool search --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "measure-window: the game opened no window" >&2; exit 1; }
    xdotool mousemove --window "$window" 5 5
    while read -r verb a b c d e; do
        case "$verb" in
            wait) sleep "$a" ;;
            tap) xdotool mousemove --window "$window" "$(px "$a")" "$(py "$b")" click 1 ;;
            drag)
                xdotool mousemove --window "$window" "$(px "$a")" "$(py "$b")" mousedown 1
                for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
                    sleep "$(echo "$e" | awk '{ print $1 / 12 }')"
                    xdotool mousemove --window "$window" "$(px "$(between "$a" "$c" "$i")")" "$(py "$(between "$b" "$d" "$i")")"
                done
                xdotool mouseup 1 ;;
            until-end) sleep "$after" ;;
        esac
    done <"$moves"
}

echo "measure-window: first frames ($runs launches each)" >&2
game_window warm 540x960; first_frame warm >/dev/null; stop
minimal_window warm 540 960; first_frame warm >/dev/null; stop
: >"$work/game.ms"
: >"$work/minimal.ms"
for run in $(seq "$runs"); do
    game_window "first$run" 540x960; first_frame "first$run" >>"$work/game.ms"; echo >>"$work/game.ms"; stop
    minimal_window "mfirst$run" 540 960; first_frame "mfirst$run" >>"$work/minimal.ms"; echo >>"$work/minimal.ms"; stop
done
game_first=$(median <"$work/game.ms")
minimal_first=$(median <"$work/minimal.ms")

echo "measure-window: idle ($secs s each)" >&2
# The lobby's opening (the logo, the pages sliding in) is over after 8 s.
game_window idle 540x960; sleep 8; from=$(wc -l <"$work/idle.log"); game_idle=$(cores); game_idle_rss=$(rss_mib VmRSS); stop
game_idle_presents=$(presented idle "$from")
# The stage list (Play pressed): nothing on it moves once its pages have slid in.
game_window list 540x960; sleep 8
xdotool mousemove --window "$(xdotool search --pid "$pid" | head -n 1)" 270 590 click 1
sleep 4; from=$(wc -l <"$work/list.log"); game_list=$(cores); stop
game_list_presents=$(presented list "$from")
game_window still 540x960 "$still"; sleep 4; from=$(wc -l <"$work/still.log"); game_still=$(cores); stop
game_still_presents=$(presented still "$from")
minimal_window midle 540 960; sleep 3; minimal_idle=$(cores); minimal_idle_rss=$(rss_mib VmRSS); stop
minimal_window mfont 540 960 "$font"; sleep 3; minimal_font_rss=$(rss_mib VmRSS); stop

echo "measure-window: $stage played at 540x960" >&2
game_window play 540x960 "$stage"; sleep 3; play 1 6
game_play_rss=$(rss_mib VmRSS); game_play_peak=$(rss_mib VmHWM); stop

echo "measure-window: $stage at 1080x1920" >&2
game_window big 1080x1920 "$stage"; sleep 3; play 2 0
# The seconds reported while the dots run.
lines_before=$(wc -l <"$work/big.log")
sleep 3
stop
tail -n +"$((lines_before + 1))" "$work/big.log" | grep ' frames in ' >"$work/big.seconds" || true
[ -s "$work/big.seconds" ] || { echo "measure-window: the game reported no seconds at 1080x1920" >&2; exit 1; }
fps=$(awk '{ print $2 / $5 }' "$work/big.seconds" | median | xargs printf '%.1f')
logic=$(sed 's/.*logic \([0-9.]*\) ms.*/\1/' "$work/big.seconds" | median | xargs printf '%.2f')
draw=$(sed 's/.*draw \([0-9.]*\) ms.*/\1/' "$work/big.seconds" | median | xargs printf '%.2f')

drew=$(sed -n 's/^trace: drawing/drawing/p' "$work/idle.log" | head -n 1)
echo "The game was $drew."
echo
echo "| what | Lineclaim | minimal SDL2 program | ratio |"
echo "|---|---|---|---|"
echo "| exec → first presented frame, 540×960 (median of $runs) | $game_first ms | $minimal_first ms | $(ratio "$game_first" "$minimal_first") |"
echo "| resident memory, lobby idle | $game_idle_rss MiB | $minimal_idle_rss MiB ($minimal_font_rss with SDL2_ttf and a CJK font) | $(ratio "$game_idle_rss" "$minimal_idle_rss") |"
echo "| resident memory, $stage played in the window | $game_play_rss MiB ($game_play_peak peak) | $minimal_idle_rss MiB | $(ratio "$game_play_rss" "$minimal_idle_rss") |"
echo "| CPU, lobby left alone ($secs s; $game_idle_presents new pictures a second) | $game_idle cores | $minimal_idle cores | $(ratio "$game_idle" "$minimal_idle") |"
echo "| CPU, stage list left alone ($secs s; $game_list_presents new pictures a second) | $game_list cores | $minimal_idle cores | $(ratio "$game_list" "$minimal_idle") |"
echo "| CPU, $still open and left alone ($secs s; $game_still_presents new pictures a second) | $game_still cores | $minimal_idle cores | $(ratio "$game_still" "$minimal_idle") |"
echo "| window at 1080×1920 while dots run | $fps fps (logic $logic ms, draw $draw ms a frame) | — | — |"
