#!/bin/bash
# No function in src runs over 60 lines, counted from where ctags says it begins to where it
# ends: a longer one holds more than one idea. Only C++ is read, so that CMake's functions
# are not taken for the game's.
set -euo pipefail
src=${1:?usage: function_length.sh SRC_DIR}
limit=60
long=$(ctags -x --languages=C++ --c++-kinds=f --fields=+e --_xformat="%{end} %{line} %{input} %{name}" -R "$src" |
       awk -v limit=$limit '$1 - $2 + 1 > limit { print $3 ": " $4 " has " $1 - $2 + 1 " lines" }')
count=$(ctags -x --languages=C++ --c++-kinds=f --_xformat="%{name}" -R "$src/session" | wc -l)
if [ "$count" -lt 50 ]; then
  echo "ctags found only $count functions in the session: it did not read the sources" >&2
  exit 1
fi
if [ -n "$long" ]; then
  echo "$long" >&2
  exit 1
fi
echo "every function in src within $limit lines"
