#!/usr/bin/env bash
# How often the game wakes while the player does nothing: level 1 inside the hub, played live
# in the window (no script: scripts tick every frame on their virtual clock), under Xvfb. Over
# SECONDS of real time it counts the main thread's sleeps (voluntary context switches: each wait
# for input or for the next frame that ends is one), those of all threads, and the share of a core.
# Needs Xvfb and xdotool (tools/deps.sh). Usage: tools/idle_wakes.sh [BUILD_DIR] [SECONDS] [WxH]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
size=${3:-800x480}
bin=$build/bin
[ -x "$bin/escape" ] || { echo "idle_wakes: $bin/escape is not built" >&2; exit 1; }
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2560x1200x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

"$bin/escape" --data-dir "$tmp/data" --trace 2>"$tmp/trace" &
pid=$!
pids+=($pid)
win=$(xdotool search --sync --name '^Escape$' | head -1)
# Past the intro to the main page, the level list, level 1's card, its story, into the room:
# the centres of play_btnm, S1, playbtn and nextbtn at 800 x 480.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "$3"; }
sleep 4
click 400 172 1.5
click 115 185 1.5
click 400 278 1.5
click 400 415 3
# park the pointer outside the window: no hover
xdotool mousemove 2000 1100
if [ "$size" != 800x480 ]; then
  xdotool windowsize --sync "$win" "${size%x*}" "${size#*x}" >/dev/null 2>&1 || true
fi
sleep 2
[ -n "${IDLE_WAKES_XWD:-}" ] && xwd -id "$win" -out "$IDLE_WAKES_XWD"

sw() { awk '/^voluntary_ctxt_switches/ {print $2}' "$1"; }
# "TID NAME SWITCHES CPU-TICKS" for every thread
per_thread() {
  local f
  for f in /proc/$pid/task/*; do
    echo "${f##*/} $(tr ' ' _ <"$f/comm") $(sw "$f/status") $(awk '{print $14 + $15}' "$f/stat")"
  done
}
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
per_thread >"$tmp/t0"; c0=$(cpu)
sleep "$seconds"
per_thread >"$tmp/t1"; c1=$(cpu)
printf 'level 1 inside the hub, idle at %s for %d s: %s of a core\n' "$size" "$seconds" \
  "$(awk -v c=$((c1 - c0)) -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f%%", c / hz / s * 100}')"
# threads that lived through the whole count; the main thread's id is the process's
awk -v s="$seconds" -v main="$pid" -v hz="$(getconf CLK_TCK)" 'NR == FNR {n0[$1] = $3; c0[$1] = $4; next} ($1 in n0) {
  printf "  %-16s %6.1f wakes a second, %.1f%% of a core%s\n", $2, ($3 - n0[$1]) / s, ($4 - c0[$1]) / hz / s * 100,
         $1 == main ? " (the main thread)" : ""
}' "$tmp/t0" "$tmp/t1"
