#!/usr/bin/env bash
# Reads the ELF headers of the game's binaries: position-independent, full RELRO, the stack
# protector, control-flow protection's branch targets, and _FORTIFY_SOURCE's checked functions
# in the game.
set -u
readelf=$1
shift
status=0
fail() { echo "FAIL: $*"; status=1; }
for binary in "$@"; do
  name=$(basename "$binary")
  "$readelf" -h "$binary" | grep -q 'Type:.*DYN' || fail "$name is not position-independent"
  "$readelf" -lW "$binary" | grep -q 'GNU_RELRO' || fail "$name has no RELRO segment"
  "$readelf" -dW "$binary" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "$name binds lazily (partial RELRO)"
  "$readelf" -sW --dyn-syms "$binary" | grep -q '__stack_chk_fail' || fail "$name has no stack protector"
  # -fcf-protection marks every indirect-branch target with endbr64. (The ELF note that turns the
  # protection on is kept by the linker only when the system's start files carry it as well.)
  objdump -d --no-show-raw-insn --disassemble=main "$binary" | grep -A1 '<main>:' | grep -q endbr64 ||
    fail "$name has no control-flow protection (main does not begin with endbr64)"
done
# The game calls printf-like functions, which _FORTIFY_SOURCE turns into checked ones.
"$readelf" -sW --dyn-syms "$1" | grep -qE '__[a-z]+_chk' || fail "$(basename "$1") has no fortified functions"
[ $status -eq 0 ] && echo "hardened: $*"
exit $status
