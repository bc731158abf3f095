#!/usr/bin/env bash
# The game's window destroyed by another client of the X server: the game must end as a close
# would (status 0), not run on invisibly. Runs on a private Xvfb server.
# Usage: destroyed_from_outside.sh GAME DESTROY_WINDOW WORK_FOLDER
set -u
game=$1
destroy=$2
work=$3
if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is missing: skipped (./setup.sh installs it)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
status=0
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display")
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; kill "$xvfb"; exit 1; }
# The display's number is told before the server takes connections: wait until it answers.
for _ in $(seq 100); do DISPLAY=$display xwininfo -root > /dev/null 2>&1 && break; sleep 0.1; done

# Its home and state folders inside the work folder: the game under test locks, resumes and
# keeps a game there, never the developer's own. No session bus: the address fails at once.
DISPLAY=$display HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" \
  QT_QPA_PLATFORM=xcb "$game" > "$work/game.out" 2> "$work/game.err" &
pid=$!
DISPLAY=$display "$destroy" || { echo "FAIL: the window could not be destroyed"; status=1; }
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2> /dev/null; then
  echo "FAIL: the game still runs 10 s after its window was destroyed"
  kill "$pid"
  status=1
fi
wait "$pid"
rc=$?
[ $status -ne 0 ] || [ $rc -eq 0 ] || { echo "FAIL: the game ended with status $rc"; status=1; }
# The game kept its journal where it was told to, which shows the folders above were its own.
[ -d "$work/state/zembaron" ] || { echo "FAIL: no state folder in $work/state"; status=1; }
kill "$xvfb" 2> /dev/null
wait "$xvfb" 2> /dev/null
echo "--- the game's standard error:"
cat "$work/game.err"
[ $status -eq 0 ] && echo "the game ended with status 0 when its window was destroyed"
exit $status
