# Sourced by the desktop scripts that start the real game on a bare environment (env -i): a
# failure is counted and the run goes on, and the sanitizer build's options (its leak
# suppressions for system libraries) are kept, in `sanitizer`, for that bare environment.
status=0
fail() { echo "FAIL: $*"; status=1; }
sanitizer=()
for name in LSAN_OPTIONS ASAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizer+=("$name=${!name}")
done
