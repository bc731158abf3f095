#!/usr/bin/env bash
# Texts from outside — file names, names typed in a script — on every output of both programs:
# nothing of them reaches the terminal as a control or turns a line round, and what the driver
# records, the window opens.
# Usage: outside_texts.sh GAME CLI CASE WORK_FOLDER. Everything lives under WORK_FOLDER.
set -u
game=$1
cli=$2
case_name=$3
work=$4
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cd "$work" || exit 1

source "$(dirname "$0")/bare_start.sh"

# Starts the window until a second after its first paint, with a bare environment.
start_game() {
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" ZEMBARON_BENCH_FIRST_PAINT=1 "${sanitizer[@]}" \
    timeout 30 "$game" "$@" > out 2> err
  local rc=$?
  [ "$rc" -eq 0 ] || fail "the game ended with status $rc: $(head -c 500 err)"
}
# The bytes no output may carry raw: ESC, BEL, U+202E (right-to-left override), U+2028 (line
# separator), U+200F (right-to-left mark).
raw_controls() { grep -c -P '\x1b|\x07|\xe2\x80\xae|\xe2\x80\xa8|\xe2\x80\x8f' "$1"; }

case "$case_name" in
  window-file-name)
    # A name that would set the terminal's title and colour, and turn the line round.
    file=$'\e]0;PWNED\a\e[31mred\xe2\x80\xae.zembaron'
    printf 'not a game\n' > "$file"
    start_game "$work/$file"
    [ "$(raw_controls err)" -eq 0 ] || fail "standard error carries controls: $(cat -v err)"
    grep -qF '\x1b]0;PWNED\x07\x1b[31mred\u202e.zembaron' err || fail "the name is not told escaped: $(cat -v err)"
    grep -qF 'line 1: this is not a saved game' err || fail "the reason is missing: $(cat -v err)"
    ;;
  driver-records-what-the-window-opens)
    printf 'players 2\nname 1 Ana\xe2\x80\xaeX\xe2\x80\xa8Y\nname 2 B\xe2\x80\x8f\x1b[1mo\nstart\ndice 1 2\nroll\n' > script.zs
    "$cli" --seed 3 --log --record game.zembaron script.zs > out 2> err || fail "the script failed: $(cat err)"
    [ "$(raw_controls out)" -eq 0 ] || fail "the log carries controls: $(cat -v out)"
    grep -q '^name 1 AnaXY$' game.zembaron || fail "the journal holds another name: $(cat -v game.zembaron)"
    [ "$(raw_controls game.zembaron)" -eq 0 ] || fail "the journal carries controls"
    "$cli" --seed 9 game.zembaron > replay 2> err || fail "the driver refuses its own journal: $(cat err)"
    start_game "$work/game.zembaron"
    grep -q 'could not be opened' err && fail "the window refuses the driver's journal: $(cat err)"
    ;;
  *)
    fail "no case named $case_name"
    ;;
esac
[ $status -eq 0 ] && echo "passed: $case_name"
exit $status
