#!/usr/bin/env bash
# The window's size as a player changes it on a real X server: Ctrl++ makes it larger, a resize
# from outside (as a maximise does) picks the largest size that fits, Ctrl+0 goes back to 100 %.
# Each change starts the same process again over the kept game, which must come back whole.
# Usage: window_sizes.sh GAME WORK_FOLDER
set -u
game=$1
work=$2
for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is missing: skipped (./setup.sh installs it)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
# A server of our own that never resets: by default it starts afresh whenever its last client
# leaves, and a client that came in that moment found nobody (the game, 1 run in 8). Its
# number is told before it surely takes connections, so it must answer first: 5 s, or another.
start_x() {
  for _ in 1 2 3; do
    rm -f "$work/display"
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$work/display")
    if [ "$DISPLAY" != ":" ]; then
      for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && return 0; sleep 0.1; done
    fi
    kill "$xvfb" 2> /dev/null
    wait "$xvfb" 2> /dev/null
  done
  return 1
}
start_x || { echo "FAIL: Xvfb did not start"; exit 1; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
# No session bus runs here: left to itself, the game's bus connection would start one with a
# fork from its side thread, and a fork beside other threads can hang in the child; a session
# runs a bus of its own. An address where nothing listens fails at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus"
unset QT_SCALE_FACTOR
status=0
fail() { echo "FAIL: $*"; status=1; }

"$game" > "$work/game.out" 2> "$work/game.err" &
pid=$!

# The game's window, once it is mapped at the given width.
window_at() {
  local want=$1 id width
  for _ in $(seq "${tries:-100}"); do
    for id in $(xdotool search --onlyvisible --name "Zembaron" 2> /dev/null); do
      width=$(xwininfo -id "$id" 2> /dev/null | awk '/Width:/ {print $2}')
      if [ "$width" = "$want" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
stored() { sed -n 's/^Size=//p' "$XDG_CONFIG_HOME/ZembaronINT.conf" 2> /dev/null; }
journal() { cat "$XDG_STATE_HOME/zembaron/current.zembaron" 2> /dev/null; }

# Presses a key until the window has the given width: a size is refused while a token walks,
# and a loaded machine may still be walking.
press_until() {
  local key=$1 want=$2 found
  for _ in $(seq 10); do
    press "$id" "$key"
    if found=$(tries=20 window_at "$want"); then
      echo "$found"
      return 0
    fi
  done
  return 1
}
id=$(window_at 686) || fail "no window of 686 pixels at the start"
# Keys and clicks as the X server gives them, to the window that has the focus.
press() {
  xdotool windowfocus --sync "$1" 2> /dev/null
  xdotool key "$2"
}
# A game under way, so that there is something to come back: the new-game panel's OK, one roll.
if [ $status -eq 0 ]; then
  xdotool mousemove --window "$id" 319 239 click 1
  sleep 0.3
  press "$id" space
  for _ in $(seq 50); do journal | grep -q '^roll' && break; sleep 0.1; done
  journal | grep -q '^roll' || fail "the new-game panel's OK and Space did not start a game and roll"
fi
if [ $status -eq 0 ]; then
  id=$(press_until ctrl+plus 858) || fail "Ctrl++ did not make the window 858 pixels (125 %)"
  [ "$(stored)" = 125 ] || fail "the size stored is '$(stored)', not 125"
fi
if [ $status -eq 0 ]; then
  before=$(journal)
  xdotool windowsize "$id" 1900 1060
  id=$(window_at 1029) || fail "a resize to 1900 x 1060 did not pick 150 % (1029 pixels)"
  [ "$(stored)" = 150 ] || fail "the size stored is '$(stored)', not 150"
  [ "$(journal)" = "$before" ] || fail "the kept game changed across the new size"
fi
if [ $status -eq 0 ]; then
  press_until ctrl+0 686 > /dev/null || fail "Ctrl+0 did not bring the window back to 686 pixels"
fi
kill -0 "$pid" 2> /dev/null || fail "the game is no longer the same process"
ls "$XDG_STATE_HOME/zembaron" | grep -q "set-aside\|bad" && fail "a kept game was set aside"
# The end of a desktop session: SIGTERM ends the game as its own Quit does.
kill -TERM "$pid" 2> /dev/null
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2> /dev/null; then
  fail "the game still runs 10 s after SIGTERM"
  kill -KILL "$pid"
fi
wait "$pid" 2> /dev/null
rc=$?
[ $rc -eq 0 ] || fail "SIGTERM ended the game with status $rc, not as its Quit does"
[ -e "$XDG_STATE_HOME/zembaron/current.lock" ] && fail "the journal's lock was left behind after SIGTERM"
kill "$xvfb" 2> /dev/null
wait "$xvfb" 2> /dev/null
if [ $status -ne 0 ]; then
  echo "--- the game's standard error:"
  cat "$work/game.err"
fi
exit $status
