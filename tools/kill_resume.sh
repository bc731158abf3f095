#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, again and again on one state folder,
# and checks after each kill that nothing kept was lost: the journal on the disk still begins
# with what it held before the run, the text driver's --check passes it, and the next start
# resumes it without setting anything aside.
# Usage: kill_resume.sh GAME CLI DISPLAY WORK_FOLDER [RUNS]   (an X server on DISPLAY, xdotool)
set -u
game=$1 cli=$2 display=$3 work=$4 runs=${5:-84}
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/state/zembaron" "$work/runtime"
chmod 700 "$work/runtime"
current="$work/state/zembaron/current.zembaron"
printf 'start\n' | "$cli" --seed 5 --record "$current" > /dev/null || exit 1
resumed=0 lost=0 refused=0 aside=0
for run in $(seq "$runs"); do
  cp "$current" "$work/before"
  env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" "$game" > /dev/null 2> "$work/err" &
  pid=$!
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2> /dev/null | head -n 1)
  [ -n "$window" ] && DISPLAY=$display xdotool windowfocus "$window" 2> /dev/null
  # Space rolls or passes the turn; the kill comes at a random moment among the presses.
  presses=$((RANDOM % 12 + 1))
  for _ in $(seq "$presses"); do
    DISPLAY=$display xdotool key --window "$window" space 2> /dev/null
    sleep "0.$((RANDOM % 4))$((RANDOM % 10))"
  done
  kill -9 "$pid"
  wait "$pid" 2> /dev/null
  grep -q "cannot be resumed" "$work/err" || resumed=$((resumed + 1))
  head -c "$(stat -c %s "$work/before")" "$current" | cmp -s - "$work/before" || lost=$((lost + 1))
  "$cli" --check "$current" > /dev/null 2>&1 || refused=$((refused + 1))
  [ -e "$work/state/zembaron/current.bad.zembaron" ] && aside=$((aside + 1))
done
lines=$(grep -c . "$current")
echo "runs $runs, resumed $resumed, journals shortened $lost, refused by --check $refused, set aside $aside, journal lines at the end $lines"
[ "$resumed" -eq "$runs" ] && [ "$lost" -eq 0 ] && [ "$refused" -eq 0 ] && [ "$aside" -eq 0 ]
