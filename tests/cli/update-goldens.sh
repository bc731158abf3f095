#!/usr/bin/env bash
# Rewrites the expected output of golden scripts from the current build, for reviewing with
# `git diff` after a deliberate change: update-goldens.sh BUILD_DIR [NAME...]
set -euo pipefail
build=${1:?usage: update-goldens.sh BUILD_DIR [NAME...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
cli="$build/src/cli/zembaron-cli"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$here"/golden/*.zs; do names+=("$(basename "$f" .zs)"); done
fi
for name in "${names[@]}"; do
  script="$here/golden/$name.zs"
  seed=7
  [ -f "$here/golden/$name.seed" ] && seed=$(tr -d '[:space:]' < "$here/golden/$name.seed")
  status=0
  "$cli" --seed "$seed" "$script" > "$here/golden/$name.out" 2> "$here/golden/$name.err" || status=$?
  [ -s "$here/golden/$name.err" ] || rm -f "$here/golden/$name.err"
  if [ "$status" -ne 0 ]; then echo "$status" > "$here/golden/$name.status"; else rm -f "$here/golden/$name.status"; fi
  # A transcript with the game log is kept for the scripts that have one.
  if [ -f "$here/golden/$name.log.out" ]; then
    "$cli" --seed "$seed" --log "$script" > "$here/golden/$name.log.out" 2>/dev/null || true
  fi
  echo "$name: status $status"
done
