#!/usr/bin/env bash
# The window's size as a player changes it on a real X server: Ctrl++ makes it larger, a resize
# from outside (as a maximise does) picks the largest size that fits, Ctrl+0 goes back to 100 %.
# Each change draws the same window, the same X window of the same process, over the same game,
# also when the game cannot be kept on disk. On small screens, and on a desktop that scales by
# itself, the window starts at the largest size that fits.
# Usage: window_sizes.sh GAME WORK_FOLDER
set -u
game=$1
work=$2
for tool in Xvfb xdotool xwininfo import compare; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is missing: skipped (./setup.sh installs it)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# A server of our own that never resets: by default it starts afresh whenever its last client
# leaves, and a client that came in that moment found nobody (the game, 1 run in 8). Its
# number is told before it surely takes connections, so it must answer first: 5 s, or another.
# Usage: start_x WIDTHxHEIGHT
start_x() {
  for _ in 1 2 3; do
    rm -f "$work/display"
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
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
stop_x() {
  kill "$xvfb" 2> /dev/null
  wait "$xvfb" 2> /dev/null
}
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
# No session bus runs here: left to itself, the game's bus connection would start one with a
# fork from its side thread, and a fork beside other threads can hang in the child; a session
# runs a bus of its own. An address where nothing listens fails at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus"
unset QT_SCALE_FACTOR
status=0
fail() { echo "FAIL: $*"; status=1; }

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
# Where the window lies and how large it is: x y width height.
placed() { xwininfo -id "$1" 2> /dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
stored() { sed -n 's/^Size=//p' "$XDG_CONFIG_HOME/ZembaronINT.conf" 2> /dev/null; }
journal() { cat "$XDG_STATE_HOME/zembaron/current.zembaron" 2> /dev/null; }
# Keys and clicks as the X server gives them, to the window that has the focus.
press() {
  xdotool windowfocus --sync "$1" 2> /dev/null
  xdotool key "$2"
}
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
# Usage: start_game NAME [Size [STATE_FOLDER]]: fresh settings and state folders, the size
# stored if given.
start_game() {
  export XDG_CONFIG_HOME="$work/$1/config" XDG_STATE_HOME="${3:-$work/$1/state}"
  mkdir -p "$XDG_CONFIG_HOME"
  [ -n "${3:-}" ] || mkdir -p "$XDG_STATE_HOME"
  [ -n "${2:-}" ] && printf '[Settings]\nSize=%s\n' "$2" > "$XDG_CONFIG_HOME/ZembaronINT.conf"
  "$game" > "$work/$1/game.out" 2> "$work/$1/game.err" &
  pid=$!
}
# Ends the game as the end of a desktop session does: SIGTERM, as its own Quit.
end_game() {
  kill -TERM "$pid" 2> /dev/null
  for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2> /dev/null; then
    fail "$1: the game still runs 10 s after SIGTERM"
    kill -KILL "$pid"
  fi
  wait "$pid" 2> /dev/null
  local rc=$?
  [ $rc -eq 0 ] || fail "$1: SIGTERM ended the game with status $rc, not as its Quit does"
  if [ $status -ne 0 ]; then
    echo "--- the game's standard error ($1):"
    cat "$work/$1/game.err"
  fi
}

# On 1920 x 1080 with nothing stored: 150 %, the largest that fits 1080 pixels.
start_x 1920x1080 || { echo "FAIL: Xvfb did not start"; exit 1; }
start_game keys
id=$(window_at 1029) || fail "no window of 1029 pixels (150 %) at the start on 1920 x 1080"
first=$id
# A game under way: the new-game panel's OK, one roll.
if [ $status -eq 0 ]; then
  read -r x y _ _ <<< "$(placed "$id")"
  xdotool mousemove --window "$id" $((319 * 3 / 2)) $((239 * 3 / 2)) click 1
  sleep 0.3
  press "$id" space
  for _ in $(seq 50); do journal | grep -q '^roll' && break; sleep 0.1; done
  journal | grep -q '^roll' || fail "the new-game panel's OK and Space did not start a game and roll"
fi
if [ $status -eq 0 ]; then
  before=$(journal)
  id=$(press_until ctrl+minus 858) || fail "Ctrl+- did not make the window 858 pixels (125 %)"
  [ "$(stored)" = 125 ] || fail "the size stored is '$(stored)', not 125"
  [ "$id" = "$first" ] || fail "a new size made another window"
  [ "$(journal)" = "$before" ] || fail "the kept game changed across the new size"
  read -r x2 y2 w h <<< "$(placed "$id")"
  # Within the rounding of a position in the window's own pixels.
  [ $((x2 - x)) -ge -2 ] && [ $((x2 - x)) -le 2 ] && [ $((y2 - y)) -ge -2 ] && [ $((y2 - y)) -le 2 ] ||
    fail "the window did not keep its corner: $x $y became $x2 $y2"
fi
if [ $status -eq 0 ]; then
  press_until ctrl+0 686 > /dev/null || fail "Ctrl+0 did not bring the window back to 686 pixels"
  xdotool windowsize "$id" 1900 1060
  id=$(window_at 1029) || fail "a resize to 1900 x 1060 did not pick 150 % (1029 pixels)"
  [ "$(stored)" = 150 ] || fail "the size stored is '$(stored)', not 150"
  [ "$(journal)" = "$before" ] || fail "the kept game changed across the new sizes"
fi
kill -0 "$pid" 2> /dev/null || fail "the game is no longer the same process"
ls "$XDG_STATE_HOME/zembaron" | grep -q "set-aside\|bad" && fail "a kept game was set aside"
end_game keys
[ -e "$XDG_STATE_HOME/zembaron/current.lock" ] && fail "the journal's lock was left behind after SIGTERM"

# A state folder that cannot be made: the game lives in the window alone, and stays there
# across a new size.
mkdir -p "$work/unkept"
: > "$work/unkept/blocked"
start_game unkept 100 "$work/unkept/blocked/state"
if id=$(window_at 686); then
  first=$id
  xdotool mousemove --window "$id" 319 239 click 1
  sleep 0.3
  press "$id" space
  sleep 1
  xdotool mousemove 0 0
  import -window "$id" -depth 8 "$work/unkept/before.png"
  id=$(press_until ctrl+plus 858) || fail "Ctrl++ did not make the unkept game's window 858 pixels"
  id=$(press_until ctrl+0 686) || fail "Ctrl+0 did not bring the unkept game's window back to 686 pixels"
  xdotool mousemove 0 0
  sleep 0.5
  import -window "$id" -depth 8 "$work/unkept/after.png"
  # The game in play, not the new-game panel: the board's centre as it was, but for the fonts'
  # hinting, which Qt chose at the larger size for a few letters.
  differing=$(compare -metric AE -fuzz 20% "$work/unkept/before.png" "$work/unkept/after.png" null: 2>&1)
  [ "${differing%.*}" -lt 10000 ] 2> /dev/null || fail "the unkept game looks otherwise after a new size: $differing pixels differ"
  kill -0 "$pid" 2> /dev/null || fail "the unkept game is no longer the same process"
  grep -q "cannot be made" "$work/unkept/game.err" || fail "the unkept game did not say it is not kept"
else
  fail "no window of 686 pixels for the unkept game"
fi
end_game unkept
stop_x

# Small screens with 150 % stored, and a desktop that scales by itself: the window fits.
for screen in 1280x800:150:1:686 1366x768:150:1:686 1920x1080:100:2:1029; do
  IFS=: read -r size percent scale want <<< "$screen"
  start_x "$size" || { echo "FAIL: Xvfb did not start at $size"; exit 1; }
  name="fit-$size-$scale"
  [ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
  start_game "$name" "$percent"
  unset QT_SCALE_FACTOR
  if id=$(window_at "$want"); then
    read -r x y w h <<< "$(placed "$id")"
    width=${size%x*}
    height=${size#*x}
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] ||
      fail "$name: the window lies at $x,$y ${w}x$h, not inside the screen"
    [ "$(stored)" = "$percent" ] || fail "$name: the size stored became '$(stored)', not $percent"
  else
    fail "$name: no window of $want pixels"
  fi
  end_game "$name"
  stop_x
done
exit $status
