#!/usr/bin/env bash
# Runs the game under strace from start-up (which writes the language setting) to its first
# painted frame and a second beyond, then checks that every file it wrote is its settings file
# (or a library's cache, the platform's runtime folder, or the game's own state folder, where it
# keeps the running game) and that it opened no Internet socket.
set -u
strace=$1
game=$2
work=$3
if [ -z "$strace" ] || [ ! -x "$strace" ]; then
  echo "strace is missing: skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/config" "$work/cache" "$work/runtime" "$work/state"
chmod 700 "$work/runtime"
log="$work/strace.log"
# A trace of its own for every thread (-ff), so that no call is split across lines by another
# thread's, and its result stays on the line that names its path; then one log, each line
# led by its thread as -f would write it.
env -i PATH=/usr/bin:/bin HOME="$work" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
  XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" ZEMBARON_BENCH_FIRST_PAINT=1 \
  "$strace" -ff -qq -o "$work/trace" -e trace=%file,%network "$game" > "$work/out.txt" 2>&1
for part in "$work"/trace.*; do
  [ -e "$part" ] && sed "s/^/${part##*.} /" "$part"
done > "$log"
[ -s "$log" ] || { echo "no trace written"; exit 1; }
status=0
# Opens for writing, creations, renames, removals and new folders.
grep -E '^[0-9]+ +((open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT)|(creat|rename|renameat|renameat2|unlink|unlinkat|rmdir|mkdir|mkdirat|symlink|symlinkat|link|linkat|truncate)\()' "$log" \
  | grep -vE '= -1 E' > "$work/writes.txt" || true
while IFS= read -r line; do
  path=$(printf '%s\n' "$line" | grep -oE '"[^"]*"' | tail -n 1 | tr -d '"')
  case "$path" in
    "$work"/config/ZembaronINT.conf*|"$work"/config|"$work"/cache/*|"$work"/cache|"$work"/runtime/*|"$work"/state/zembaron|"$work"/state/zembaron/*|/dev/*) ;;
    *) echo "FAIL: wrote $path: $line"; status=1 ;;
  esac
done < "$work/writes.txt"
grep -q "$work/config/ZembaronINT.conf" "$work/writes.txt" || { echo "FAIL: the settings were not written"; status=1; }
if grep -E 'socket\((AF_INET|AF_INET6|PF_INET)' "$log"; then
  echo "FAIL: an Internet socket was opened"
  status=1
fi
[ $status -eq 0 ] && echo "wrote only its settings ($(wc -l < "$work/writes.txt") writes checked); no Internet socket"
exit $status
