# Shared by the stress scripts: a private X server, private home and state folders, and play by
# random clicks and keys inside the window: never on the title bar, whose close button would end
# the run early (it lies across the board's centre), never a right click, whose game menu would
# start new games and open modal file dialogs, and never a key that opens one.
set -euo pipefail

stress_setup() {  # BUILD_DIR WORK_NAME
  build=$(cd "$1" && pwd)
  game="$build/src/zembaron"
  cli="$build/src/cli/zembaron-cli"
  [ -x "$game" ] && [ -x "$cli" ] || { echo "no game built in $build" >&2; exit 2; }
  work="$build/stress/$2"
  rm -rf "$work"
  mkdir -p "$work/home" "$work/config" "$work/state"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
  kept="$XDG_STATE_HOME/zembaron/current.zembaron"
  display_number=$((60 + RANDOM % 30))
  while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
  Xvfb ":$display_number" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display_number"
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# A game of three already under way, so that clicks land on play rather than the set-up panel.
stress_seed_game() {
  mkdir -p "$XDG_STATE_HOME/zembaron"
  printf 'players 3\nname 1 Ana\nname 2 Bo\nname 3 Cvita\nstart\n' >"$work/start.zs"
  "$cli" --seed "$1" --record "$kept" "$work/start.zs" >/dev/null
}

# Starts the game in the background (its pid in game_pid, its window in window) and waits for
# its window; `false` when none came within ten seconds. An X server under load now and then
# refuses a connection, which the game reports and ends on: that start is made again, and
# counted in display_refusals, as it is the server's doing, not the game's.
display_refusals=0
stress_start() {
  local tries
  for tries in 1 2 3; do
    stress_start_once "$@" && return 0
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    tail -n 12 "$work/stderr.txt" | grep -q "could not connect to display" || return 1
    display_refusals=$((display_refusals + 1))
  done
  return 1
}

stress_start_once() {
  "$game" "$@" >>"$work/stderr.txt" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$window" ] || return 1
  xdotool windowfocus "$window" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_x=$X window_y=$Y window_w=$WIDTH window_h=$HEIGHT
}

stress_random_input() {
  local keys=(space space space space Return Escape 1 2 3 4 Tab ctrl+z ctrl+y ctrl+l F1 Down Up 5 0)
  case $((RANDOM % 3)) in
    0) xdotool key --window "$window" "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true ;;
    *)
      # The board is the window's height square at its left (the log lies beside it); its title
      # bar, with the game menu's knob, minimise and close, runs across the board's centre from
      # about 9 % to 15 % of its height.
      local dx=$((RANDOM % window_w)) dy=$((RANDOM % window_h))
      while [ "$dx" -lt "$window_h" ] && [ $((dy * 100)) -ge $((window_h * 8)) ] && [ $((dy * 100)) -le $((window_h * 16)) ]; do
        dy=$((RANDOM % window_h))
      done
      xdotool mousemove $((window_x + dx)) $((window_y + dy)) click 1 2>/dev/null || true
      ;;
  esac
}
