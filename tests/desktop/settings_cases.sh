#!/usr/bin/env bash
# The game's settings file in the shapes a user's folder may hold: the game starts, paints and
# ends, never reads anything but a regular file of sane size, never replaces anything that is not
# one, writes only a changed value, and says once when it cannot keep the setting.
# Usage: settings_cases.sh GAME CASE WORK_FOLDER. Everything lives under WORK_FOLDER; links
# point at a private FIFO or folder standing in for a device, never at a real device node.
set -u
game=$1
case_name=$2
work=$3
rm -rf "$work"
mkdir -p "$work/home/.config" "$work/runtime" "$work/target"
chmod 700 "$work/runtime"
cd "$work" || exit 1
conf="$work/home/.config/ZembaronINT.conf"

source "$(dirname "$0")/bare_start.sh"

# Starts the game until a second after its first paint, with the given environment on top of
# a bare one; a hang fails after 30 s.
start_game() {
  env -i PATH=/usr/bin:/bin LANG=C QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    ZEMBARON_BENCH_FIRST_PAINT=1 "${sanitizer[@]}" "$@" timeout 30 "$game" > out 2> err
  rc=$?
  [ "$rc" -eq 0 ] || fail "the game ended with status $rc: $(head -c 500 err)"
  grep -q '^first-paint-ns' out || fail "the window never painted"
}
home_env=(HOME="$work/home")
said() { grep -c -F -- "$1" err; }
expect_said_once() {
  local n
  n=$(said "$1")
  [ "$n" -eq 1 ] || fail "stderr says '$1' $n times, expected once: $(head -c 500 err)"
}
expect_silent() {
  grep -q 'kept for this run' err && fail "unexpected message: $(cat err)"
  return 0
}

case "$case_name" in
  fifo-in-place)
    mkfifo "$conf"
    start_game "${home_env[@]}"
    [ -p "$conf" ] || fail "the FIFO was replaced"
    expect_said_once "$conf is not a regular file: the settings are kept for this run only"
    ;;
  link-to-a-fifo)
    # A FIFO stands in for a device such as /dev/null that a link keeps the game from saving to.
    mkfifo "$work/target/device"
    ln -s "$work/target/device" "$conf"
    start_game "${home_env[@]}"
    [ -L "$conf" ] || fail "the link was replaced"
    [ -p "$work/target/device" ] || fail "the FIFO the link points to was replaced"
    expect_said_once "is not a regular file: the settings are kept for this run only"
    ;;
  link-to-a-folder)
    ln -s "$work/target" "$conf"
    start_game "${home_env[@]}"
    [ -L "$conf" ] && [ -d "$work/target" ] || fail "the link or its folder was replaced"
    expect_said_once "is not a regular file"
    ;;
  link-loop)
    ln -s "$conf" "$conf"
    start_game "${home_env[@]}"
    [ -L "$conf" ] || fail "the link loop was replaced by a file"
    expect_said_once "is a link that leads to no file"
    ;;
  dangling-link)
    ln -s "$work/target/gone.conf" "$conf"
    start_game "${home_env[@]}"
    [ -L "$conf" ] || fail "the dangling link was replaced by a file"
    [ -e "$work/target/gone.conf" ] && fail "a file was made where the link points"
    expect_said_once "is a link that leads to no file"
    ;;
  folder-in-place)
    mkdir "$conf"
    start_game "${home_env[@]}"
    [ -d "$conf" ] || fail "the folder was replaced"
    expect_said_once "is not a regular file"
    ;;
  link-to-a-regular-file)
    printf '[Other]\nkept=yes\n' > "$work/target/real.conf"
    ln -s "$work/target/real.conf" "$conf"
    start_game "${home_env[@]}"
    [ -L "$conf" ] || fail "the link was replaced by a file"
    grep -qx 'LangM=0' "$work/target/real.conf" || fail "the setting was not saved through the link"
    grep -qx 'kept=yes' "$work/target/real.conf" || fail "the file's other keys were lost"
    expect_silent
    ;;
  unchanged-value-not-written)
    # Spacing the game would not write itself shows whether the file was rewritten.
    printf '[Settings]\nLangM = 0\n' > "$conf"
    before=$(stat -c '%i %Y %s' "$conf")
    sleep 1
    start_game "${home_env[@]}"
    [ "$(stat -c '%i %Y %s' "$conf")" = "$before" ] || fail "the file was rewritten"
    grep -qx 'LangM = 0' "$conf" || fail "the file's contents changed"
    expect_silent
    ;;
  first-start-writes)
    start_game "${home_env[@]}"
    grep -qx 'LangM=0' "$conf" || fail "the first start did not save the language"
    expect_silent
    ;;
  huge-file)
    { printf '[Settings]\nLangM=1\n'; yes '#' | tr -d '\n' | head -c 1100000; printf '\n'; } > "$conf"
    before=$(md5sum < "$conf")
    start_game "${home_env[@]}"
    [ "$(md5sum < "$conf")" = "$before" ] || fail "the large file was changed"
    expect_said_once "$conf is larger than 1 MiB: the settings are kept for this run only"
    ;;
  no-home)
    start_game
    expect_said_once "no folder for settings (neither XDG_CONFIG_HOME nor HOME is an absolute path)"
    [ -e "$work/.config" ] && fail "settings were written under the current folder"
    [ -e /.config/ZembaronINT.conf ] && fail "settings were written under /.config"
    ;;
  relative-config-home)
    start_game "${home_env[@]}" XDG_CONFIG_HOME=relative
    [ -e "$work/relative" ] && fail "the relative XDG_CONFIG_HOME was used"
    grep -qx 'LangM=0' "$conf" || fail "the settings did not go to HOME/.config"
    expect_silent
    ;;
  relative-home)
    start_game HOME=home
    expect_said_once "no folder for settings"
    [ -e "$work/home/.config/ZembaronINT.conf" ] && fail "a relative HOME was used"
    ;;
  malformed-line-left-as-it-is)
    # A line that is no setting, in a home whose name would steer the terminal: the file is
    # neither rewritten nor its language reset, and the path is told escaped.
    odd=$'home-\e]0;PWNED\a\xe2\x80\xae'
    mkdir -p "$work/$odd/.config"
    odd_conf="$work/$odd/.config/ZembaronINT.conf"
    printf '[Settings]\nLangM=1\nSize=125\nGamesFolder=/tmp\nno equals sign here\n' > "$odd_conf"
    before=$(md5sum < "$odd_conf")
    start_game HOME="$work/$odd"
    [ "$(md5sum < "$odd_conf")" = "$before" ] || fail "the file was rewritten: $(cat "$odd_conf")"
    expect_said_once "cannot be read whole, so the game leaves it as it is: the settings are kept for this run only"
    grep -q -P '\x1b|\x07|\xe2\x80\xae' err && fail "standard error carries the path raw: $(cat -v err)"
    grep -qF 'home-\x1b]0;PWNED\x07\u202e/.config' err || fail "the path is not told escaped: $(cat -v err)"
    ;;
  *)
    fail "no case named $case_name"
    ;;
esac
[ $status -eq 0 ] && echo "passed: $case_name"
exit $status
