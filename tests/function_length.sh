#!/bin/bash
# No function of the rules core runs over 60 lines, counted from where ctags says it begins to
# where it ends: a longer one holds more than one idea.
set -euo pipefail
src=${1:?usage: function_length.sh SRC_DIR}
limit=60
long=$(ctags -x --c++-kinds=f --fields=+e --_xformat="%{end} %{line} %{input} %{name}" -R \
         "$src/texts" "$src/model" "$src/engine" "$src/business" "$src/session" |
       awk -v limit=$limit '$1 - $2 + 1 > limit { print $3 ": " $4 " has " $1 - $2 + 1 " lines" }')
count=$(ctags -x --c++-kinds=f --_xformat="%{name}" -R "$src/session" | wc -l)
if [ "$count" -lt 50 ]; then
  echo "ctags found only $count functions in the session: it did not read the sources" >&2
  exit 1
fi
if [ -n "$long" ]; then
  echo "$long" >&2
  exit 1
fi
echo "every function of the core within $limit lines"
