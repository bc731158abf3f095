#!/usr/bin/env bash
# The driver as a process: read errors, write errors, overlong lines and its command line.
# Usage: io_cases.sh ZEMBARON_CLI CASE WORK_FOLDER
set -u
cli=$1
case_name=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

status=0
fail() { echo "FAIL: $*"; status=1; }

# Runs the driver with the given arguments; stdout, stderr and the status land in out, err, rc.
run() {
  "$cli" "$@" > out 2> err
  rc=$?
}
expect() {  # expect STATUS STDERR_LINE
  [ "$rc" -eq "$1" ] || fail "status $rc, expected $1"
  grep -qxF -- "$2" err || fail "stderr lacks: $2 (it was: $(head -c 300 err))"
}
# Writing to a file past the file-size limit fails as on a full disk, without a real device.
run_with_full_disk() {
  # Standard error goes through a pipe, which the limit does not touch.
  bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@" 2>&1 > out' _ "$cli" "$@" | cat > err
  rc=${PIPESTATUS[0]}
}

case "$case_name" in
  folder-as-script)
    mkdir folder
    run folder
    expect 2 "error: cannot read 'folder': Is a directory"
    ;;
  folder-on-standard-input)
    mkdir folder
    "$cli" < folder > out 2> err
    rc=$?
    expect 2 "error: cannot read standard input: Is a directory"
    ;;
  missing-script)
    run no-such-script.zs
    expect 2 "error: cannot read 'no-such-script.zs': No such file or directory"
    ;;
  script-to-a-full-disk)
    printf 'players 2\nstart\nshow\n' > script.zs
    run_with_full_disk --seed 1 script.zs
    expect 2 "error: cannot write to standard output: File too large"
    ;;
  random-games-to-a-full-disk)
    run_with_full_disk --random-games 2 --seed 1
    expect 2 "error: cannot write to standard output: File too large"
    ;;
  bad-script-to-a-full-disk)
    # A write error does not hide the script's own error status.
    printf 'players 2\nshow\nroll-the-dice\n' > script.zs
    run_with_full_disk --seed 1 script.zs
    expect 2 "error: line 3: unknown command 'roll-the-dice'"
    grep -qxF "error: cannot write to standard output: File too large" err || fail "no write error"
    ;;
  endless-line)
    # An endless line must be refused at the cap, not read on for ever (the old driver grew
    # its memory until the timeout).
    yes x | tr -d '\n' | timeout 30 "$cli" > out 2> err
    rc=${PIPESTATUS[2]}
    expect 2 "error: line 1: the line is longer than 65536 bytes"
    ;;
  longest-line)
    { printf 'players 2\nname 1 '; yes a | tr -d '\n' | head -c $((65536 - 7)); printf '\nshow phase\n'; } > script.zs
    run --seed 1 script.zs
    [ "$rc" -eq 0 ] || fail "a line of exactly 65536 bytes was refused: $(cat err)"
    { printf 'players 2\nname 1 '; yes a | tr -d '\n' | head -c $((65536 - 6)); printf '\nshow phase\n'; } > script.zs
    run --seed 1 script.zs
    expect 2 "error: line 2: the line is longer than 65536 bytes"
    ;;
  help)
    run --help
    [ "$rc" -eq 0 ] || fail "status $rc, expected 0"
    grep -q '^usage: zembaron-cli' out || fail "no usage on standard output"
    [ -s err ] && fail "--help wrote to standard error: $(cat err)"
    ;;
  players-without-random-games)
    run --players 3
    expect 2 "error: --players, --rules and --undo go with --random-games"
    ;;
  rules-without-random-games)
    printf 'players 2\n' > script.zs
    run --rules classic script.zs
    expect 2 "error: --players, --rules and --undo go with --random-games"
    ;;
  random-games-too-large)
    run --random-games 4294967296
    expect 2 "error: --random-games is too large: at most 2147483647 games"
    run --random-games 0
    expect 2 "error: --random-games needs a number of games, at least 1"
    ;;
  unknown-option-escaped)
    run $'--\e[31mred'
    expect 2 "error: unknown option '--\\x1b[31mred'"
    ;;
  log-escapes-names)
    # A name from a script with a terminal's escape codes: the name box keeps none of the
    # controls, and nothing of them reaches the log.
    printf 'players 2\nname 1 \033[31mRED\007\nstart\n' > script.zs
    run --log script.zs
    [ "$rc" -eq 0 ] || fail "status $rc, expected 0"
    grep -q $'\e' out && fail "the log printed an escape character raw"
    grep -q $'\a' out && fail "the log printed a bell character raw"
    grep -qF 'log: The game begins: 2 players, the game' out || fail "the log lacks its opening line"
    grep -qxF 'log: Capital: [31mRED 3500, Player 2 3500' out || fail "the name is not as the box kept it (it was: $(grep log: out | head -c 400))"
    ;;
  *)
    fail "no case named $case_name"
    ;;
esac
[ $status -eq 0 ] && echo "passed: $case_name"
exit $status
