#!/usr/bin/env bash
# SIGKILL at random moments of play, then a start over the same state folder: each kept game
# must come back (or, when it had ended, lie beside the new one as previous.zembaron), keep all
# that was on the disk at the kill, and replay by the rules (zembaron-cli --check).
#   tools/stress/kill_resume.sh BUILD_DIR [KILLS] [SEED]
source "$(dirname "$0")/common.sh"
kills="${2:-20}"
RANDOM="${3:-1}"
stress_setup "$1" kill-resume
stress_seed_game "${3:-1}"
resumed=0 ended=0 lost=0 broken=0 nowindow=0
for ((k = 1; k <= kills; k++)); do
  if ! stress_start; then
    nowindow=$((nowindow + 1))
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    continue
  fi
  # After the first round the window must show the game it was killed in.
  if [ "$k" -gt 1 ]; then
    if [ -f "$kept" ] && head -c "$(stat -c %s "$work/at-kill.zembaron")" "$kept" | cmp -s - "$work/at-kill.zembaron"; then
      resumed=$((resumed + 1))
    elif [ -f "$XDG_STATE_HOME/zembaron/previous.zembaron" ] &&
      cmp -s "$XDG_STATE_HOME/zembaron/previous.zembaron" "$work/at-kill.zembaron"; then
      ended=$((ended + 1))
    else
      lost=$((lost + 1))
      cp "$work/at-kill.zembaron" "$work/lost-$k.zembaron"
    fi
  fi
  # 0.2 to 4 s of play, then the kill, wherever it falls.
  end=$(($(date +%s%N) + (200 + RANDOM % 3800) * 1000000))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    stress_random_input
    sleep 0.0$((RANDOM % 5))
  done
  kill -9 "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  cp "$kept" "$work/at-kill.zembaron" 2>/dev/null || : >"$work/at-kill.zembaron"
  if [ -s "$work/at-kill.zembaron" ] && ! "$cli" --check "$work/at-kill.zembaron" >/dev/null 2>"$work/check.txt"; then
    broken=$((broken + 1))
    cp "$work/at-kill.zembaron" "$work/broken-$k.zembaron"
  fi
done
# The last kill's game must come back too.
if stress_start; then
  if head -c "$(stat -c %s "$work/at-kill.zembaron")" "$kept" | cmp -s - "$work/at-kill.zembaron"; then
    resumed=$((resumed + 1))
  elif cmp -s "$XDG_STATE_HOME/zembaron/previous.zembaron" "$work/at-kill.zembaron"; then
    ended=$((ended + 1))
  else
    lost=$((lost + 1))
  fi
  kill -TERM "$game_pid"
  wait "$game_pid" || true
fi
echo "kills: $kills, resumed: $resumed, ended games kept aside: $ended, lost: $lost, failing --check: $broken, starts without a window: $nowindow, connections the X server refused (started again): $display_refusals"
[ "$lost" -eq 0 ] && [ "$broken" -eq 0 ] && [ "$nowindow" -eq 0 ]
