#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all: the rules core, the walk in the real window
# and start-up against a bare Qt window. Under Xvfb when it is installed, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench
bin=build/bench
export XDG_CONFIG_HOME="$PWD/$bin/config"
mkdir -p "$XDG_CONFIG_HOME"
echo "== rules core"
"$bin/bench/core_bench" --benchmark_min_time=0.5
run() {
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1600x1600x24" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$@"
  fi
}
echo "== the walk at 100 %"
run "$bin/bench/walk_bench"
echo "== the walk at 200 %"
run env QT_SCALE_FACTOR=2 "$bin/bench/walk_bench"
echo "== the walk with the game log open"
run "$bin/bench/walk_bench" --log
echo "== the game log over 1,000 turns"
run "$bin/bench/log_bench"
echo "== start-up and memory"
run "$bin/bench/startup_bench" "$bin/src/zembaron" "$bin/bench/bare_window" 12
