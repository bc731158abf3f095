#!/usr/bin/env bash
# Fails when a program names the folder its sources or its build lay in, anywhere in the file,
# its debug information included: such a program differs from the same sources built elsewhere.
# Usage: no_build_folder.sh SOURCE_FOLDER BUILD_FOLDER PROGRAM...
set -u
source_folder=$1
build_folder=$2
shift 2
status=0
for program in "$@"; do
  found=$(strings -a "$program" | grep -F -e "$source_folder" -e "$build_folder" | sort -u | head -n 5)
  if [ -n "$found" ]; then
    echo "FAIL: $program names the folder it was built in:"
    echo "$found"
    status=1
  fi
done
exit $status
