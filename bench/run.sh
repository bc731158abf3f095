#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all RUNS times (default 3): the rules core, the
# walk in the real window at 100 % and 200 %, with the game log open and on a slow disk, the game
# log over 1,000 turns, and start-up and memory against a bare Qt window. The windows go to the
# display already given when it answers, else to a private Xvfb server when xvfb-run is
# installed, else to Qt's offscreen platform; the output says which. Start-up is watched from
# the X server's side, so it is left out on the offscreen platform; it runs with a session
# message bus, the one given or a dbus-daemon of its own, as on a desktop. Each benchmark's own output
# is shown as it runs and kept under build/bench/results/; the run ends with one table of every
# figure against its goal. With --portable the same runs are made over the portable platform code
# (the precise Qt timer, no start-up tweaks), built apart under build/bench-portable.
#   bench/run.sh [--portable] [RUNS]
set -euo pipefail
preset=bench
if [ "${1:-}" = "--portable" ]; then
  preset=bench-portable
  shift
fi
runs="${1:-3}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/run.sh [--portable] [RUNS]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
bin=build/$preset
export XDG_CONFIG_HOME="$PWD/$bin/config"
mkdir -p "$XDG_CONFIG_HOME"
results="$PWD/$bin/results/$(date -u +%Y%m%dT%H%M%SZ)"
mkdir -p "$results"
# A display given is used when it answers (asked with xdpyinfo where that is installed);
# a second server beside it would only share the machine with it.
if [ -n "${DISPLAY:-}" ] && { ! command -v xdpyinfo >/dev/null 2>&1 || timeout 10 xdpyinfo >/dev/null 2>&1; }; then
  shown_on="the display $DISPLAY"
  run() { "$@"; }
elif command -v xvfb-run >/dev/null 2>&1; then
  shown_on="a private Xvfb server for each benchmark (xvfb-run -a, 1600x1600x24)"
  run() { xvfb-run -a -s "-screen 0 1600x1600x24" "$@"; }
else
  shown_on="Qt's offscreen platform (start-up left out: it is watched from an X server)"
  run() { QT_QPA_PLATFORM=offscreen "$@"; }
  no_x=1
fi
echo "==== windows shown on $shown_on" | tee "$results/display.txt"
# Shown as it runs and kept for the table.
keep() {
  local name="$1"
  shift
  "$@" 2>&1 | tee "$results/$name.txt"
}
load_before="$(cat /proc/loadavg)"
started=$(date +%s)
for ((i = 1; i <= runs; i++)); do
  echo "==== run $i of $runs (load $(cut -d' ' -f1-3 /proc/loadavg))"
  echo "== rules core"
  "$bin/bench/core_bench" --benchmark_min_time=0.5 --benchmark_out="$results/core-$i.json" \
    --benchmark_out_format=json
  echo "== the walk at 100 %"
  keep "walk100-$i" run "$bin/bench/walk_bench"
  echo "== the walk at 200 %"
  keep "walk200-$i" run env QT_SCALE_FACTOR=2 "$bin/bench/walk_bench"
  echo "== the walk with the game log open"
  keep "walklog-$i" run "$bin/bench/walk_bench" --log
  echo "== the walk with the journal on a disk that takes 20 ms per write"
  keep "walkslow-$i" run "$bin/bench/walk_bench" --slow-disk
  echo "== the game log over 1,000 turns"
  keep "log-$i" run "$bin/bench/log_bench"
  echo "== saved games from anywhere, each opened in a process of its own"
  keep "load-$i" run "$bin/bench/load_bench"
  if [ -z "${no_x:-}" ]; then
    echo "== start-up and memory, seen by the X server"
    keep "startup-$i" run "$bin/bench/startup_bench" "$bin/src/zembaron" "$bin/bench/bare_window" 12
  fi
done
load_after="$(cat /proc/loadavg)"
echo "==== $runs run(s) in $(($(date +%s) - started)) s; kept in $results"
python3 bench/summarize.py "$results" "$runs" "$load_before" "$load_after" | tee "$results/table.md"
