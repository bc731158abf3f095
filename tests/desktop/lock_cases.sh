#!/usr/bin/env bash
# The running game's lock and state folder in the shapes a hostile desktop may leave them: the
# game starts, paints and ends within the time, never waits on what stands in the lock's place,
# leaves what is not its own as it was, and says why its game is not kept.
# Usage: lock_cases.sh GAME CASE WORK_FOLDER. Everything lives under WORK_FOLDER.
set -u
game=$1
case_name=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/state/zembaron"
chmod 700 "$work/runtime"
cd "$work" || exit 1
lock="$work/state/zembaron/current.lock"

source "$(dirname "$0")/bare_start.sh"

# Starts the game until a second after its first paint, on a bare environment with the given
# variables on top; a hang fails after 30 s (SIGKILL, since a process stuck in open() outlives
# SIGTERM).
start_game() {
  env -i PATH=/usr/bin:/bin LANG=C QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" ZEMBARON_BENCH_FIRST_PAINT=1 "${sanitizer[@]}" "$@" \
    timeout -s KILL 30 "$game" > out 2> err
  rc=$?
  [ "$rc" -eq 0 ] || fail "the game ended with status $rc: $(head -c 500 err)"
  grep -q '^first-paint-ns' out || fail "the window never painted"
}
state_env=(HOME="$work/home" XDG_STATE_HOME="$work/state")
expect_said() { grep -q -F -- "$1" err || fail "stderr does not say '$1': $(head -c 500 err)"; }
expect_kept() {
  grep -q 'without being kept' err && fail "the game was not kept: $(head -c 500 err)"
  return 0
}

case "$case_name" in
  fifo)
    mkfifo "$lock"
    start_game "${state_env[@]}"
    [ -p "$lock" ] || fail "the FIFO was replaced"
    expect_said "current.lock is a named pipe, not a lock file"
    ;;
  folder)
    mkdir -p "$lock/inside"
    start_game "${state_env[@]}"
    [ -d "$lock/inside" ] || fail "the folder was removed"
    expect_said "current.lock is a folder, not a lock file"
    ;;
  link-loop)
    ln -s "$lock" "$lock"
    start_game "${state_env[@]}"
    [ -L "$lock" ] || fail "the link was replaced"
    expect_said "current.lock is a symbolic link, not a lock file"
    ;;
  socket)
    python3 -c "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$lock" || exit 77
    start_game "${state_env[@]}"
    [ -S "$lock" ] || fail "the socket was replaced"
    expect_said "current.lock is a socket, not a lock file"
    ;;
  empty)
    : > "$lock"
    start_game "${state_env[@]}"
    expect_kept
    ;;
  garbage)
    head -c 4096 /dev/urandom > "$lock"
    start_game "${state_env[@]}"
    expect_kept
    ;;
  other-process)
    sleep 60 &
    other=$!
    printf '%s\nsleep\n%s\n' "$other" "$(hostname)" > "$lock"
    start_game "${state_env[@]}"
    kill "$other"
    expect_kept
    ;;
  no-home)
    start_game
    expect_said "there is no folder to keep it in"
    ;;
  state-a-file)
    rm -rf "$work/state/zembaron"
    echo "not a folder" > "$work/state/zembaron"
    start_game "${state_env[@]}"
    expect_said "the folder $work/state/zembaron cannot be made (Not a directory)"
    ;;
  long-path)
    start_game HOME="$work/home" XDG_STATE_HOME="$work/$(printf 'z%.0s' $(seq 5000))"
    expect_said "cannot be made (File name too long)"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
[ $status -eq 0 ] && echo "$case_name: as it should be"
exit $status
