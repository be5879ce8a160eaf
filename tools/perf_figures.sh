#!/usr/bin/env bash
# The window's figures beside a bare SDL2 program (bench/bare_sdl.cpp), from a built tree:
#   1. the first frame, from the start of the process, under SDL's dummy video driver: the hub's
#      first start (its pictures rasterised), one on a fresh data folder (the pictures the build
#      drew) and a later one (from the picture store that start left);
#   2. a level idling inside the hub under Xvfb, at 800 x 480 and 2400 x 1080: the share of a
#      core the process takes, under a script and played live (tools/idle_wakes.sh, with the
#      wakes a second of each thread), beside the bare program idling;
#   3. the in-process figures of bench/hub_window_bench.cpp (software renderer, virtual clock, the
#      installed art): an idle level's redraws, every level view drawn from nothing, a map-scroll
#      frame, our allocations while drawing, the text cache over ten levels, a busy view of 30
#      pictures cached and uncached, start to the main page, resident memory with the largest
#      level, and the bare program's animated frame as the yardstick.
# Run it on a quiet machine: under load only the ratios of runs made one after another hold.
# Needs xvfb-run and xdotool for part 2 (tools/deps.sh). Usage: tools/perf_figures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$build/bin
for f in escape bare_sdl first_frame hub_window_bench; do
  [ -x "$bin/$f" ] || { echo "perf_figures: $bin/$f is not built" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== first frame (dummy video driver, software renderer)"
export SDL_AUDIODRIVER=dummy
(
  export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
  printf 'bare SDL2 program:          '; "$bin/first_frame" 21 -- "$bin/bare_sdl" first-frame
  # cold: a data folder of its own each run, so no picture store there, and without the one the
  # build drew (ESCAPE_NO_SEED); fresh: a data folder of its own each run, with the build's store
  # beside the executable, as a fresh install starts; warm: the store one earlier start left (it is
  # written just after the first frame, which first_frame does not wait for)
  printf 'escape, the hub, cold:      '
  ESCAPE_NO_SEED=1 "$bin/first_frame" 21 -- "$bin/escape" --data-dir "$tmp/cold-{run}"
  printf 'escape, the hub, fresh:     '; "$bin/first_frame" 21 -- "$bin/escape" --data-dir "$tmp/fresh-{run}"
  echo 'frames 1' >"$tmp/one-frame.txt"
  ESCAPE_NO_SEED=1 "$bin/escape" --data-dir "$tmp/warm" --script "$tmp/one-frame.txt" >/dev/null
  printf 'escape, the hub, warm:      '; "$bin/first_frame" 21 -- "$bin/escape" --data-dir "$tmp/warm"
)

# The share of one core that PID takes over SECONDS.
core_pct() {
  local pid=$1 seconds=$2 a b
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v a="$a" -v b="$b" -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f%%", (b - a) / hz / s * 100}'
}

idle_figures() {
  local w=$1 h=$2
  cat >"$tmp/idle.txt" <<'SCRIPT'
wait 3500
tap play_btnm
tap S1
frames 3
tap playbtn
tap nextbtn
expect label p1
wait 40000
SCRIPT
  "$bin/escape" --data-dir "$tmp/idle-$w" --script "$tmp/idle.txt" 2>/dev/null &
  local pid=$!
  sleep 7
  xdotool search --sync --name '^Escape$' windowsize --sync "$w" "$h" >/dev/null 2>&1 || true
  sleep 2
  printf '  escape, level 1 inside the hub, idle, under a script: %s of a core\n' "$(core_pct "$pid" 10)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # a script ticks every frame of its virtual clock; played live, the loop sleeps while idle
  printf '  escape played live: '
  bash tools/idle_wakes.sh "$build" 10 "${w}x${h}" | sed '2,$s/^/  /'
  "$bin/bare_sdl" idle 14 "$w" "$h" &
  pid=$!
  sleep 2
  printf '  bare SDL2 program, idle:               %s of a core\n' "$(core_pct "$pid" 10)"
  wait "$pid" 2>/dev/null || true
}

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -screen 0 2560x1200x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$tmp/display")
  (
    unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
    for size in 800x480 2400x1080; do
      echo "== idle under Xvfb at ${size/x/ x }"
      idle_figures "${size%x*}" "${size#*x}"
    done
  )
  kill "$xvfb"
else
  echo "== idle under Xvfb: skipped (needs Xvfb and xdotool)"
fi

echo "== in process (bench/hub_window_bench.cpp)"
"$bin/hub_window_bench" --benchmark_counters_tabular=true 2>/dev/null
