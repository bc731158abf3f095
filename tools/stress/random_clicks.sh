#!/usr/bin/env bash
# Random clicks and keys into one window (a sanitizer build shows its findings on standard
# error): the window must live through all of them, end with status 0 on SIGTERM, report nothing
# from the sanitizers, and leave a kept game that replays by the rules.
#   tools/stress/random_clicks.sh BUILD_DIR [CLICKS] [SEED]
source "$(dirname "$0")/common.sh"
clicks="${2:-500}"
RANDOM="${3:-1}"
stress_setup "$1" random-clicks
stress_seed_game "${3:-1}"
stress_start || { echo "no window" >&2; exit 1; }
died=0
made=0
for ((i = 1; i <= clicks; i++)); do
  stress_random_input
  made=$i
  if ((i % 50 == 0)) && ! kill -0 "$game_pid" 2>/dev/null; then
    died=1
    break
  fi
done
sleep 1
status=dead
if kill -0 "$game_pid" 2>/dev/null; then
  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
fi
findings=$(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/stderr.txt" || true)
check=passes
"$cli" --check "$kept" >/dev/null 2>&1 || check=fails
echo "clicks and keys: $made of $clicks, exit status on SIGTERM: $status, sanitizer findings: $findings, kept game --check: $check"
[ "$died" -eq 0 ] && [ "$status" = 0 ] && [ "$findings" -eq 0 ] && [ "$check" = passes ]
