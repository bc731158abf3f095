#!/usr/bin/env bash
# Runs a command as a client of a headless Weston of its own, through Qt's native Wayland
# platform: the desktop most Linux players now have. The compositor draws into memory (so that
# its screenshots show what a player would see), has a desktop shell as a session does, and
# takes screenshots from its clients (--debug). It ends with this script however the script
# ends, a timeout's SIGKILL included, so none is ever left behind.
# Usage: under_weston.sh WORK_FOLDER SOCKET_NAME WIDTHxHEIGHT[@SCALE] COMMAND [ARG...]
# (the output's size in its own units: at scale 2 it has twice as many pixels each way)
# Exits 77 (skipped) when Weston is not installed.
set -u
work=$1
socket=$2
output=$3
shift 3
if ! command -v weston > /dev/null; then
  echo "weston is missing: skipped (./setup.sh installs it)"
  exit 77
fi
size=${output%@*}
scale=1
[ "$size" != "$output" ] && scale=${output#*@}
rm -rf "$work"
mkdir -p "$work/shots"
# Weston refuses a runtime folder others can read, and the socket lives there. A socket's path
# holds at most 107 bytes: a build tree too deep for it gets a private folder in /tmp instead.
runtime="$work/runtime"
if [ $(( ${#runtime} + ${#socket} + 1 )) -gt 100 ]; then
  runtime=$(mktemp -d /tmp/zembaron-weston.XXXXXX) || exit 1
  ln -s "$runtime" "$work/runtime"
else
  mkdir -p "$runtime"
fi
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

# setpriv makes the kernel end Weston when this script ends, even by SIGKILL.
setpriv --pdeathsig KILL weston --backend=headless-backend.so --use-pixman --width="${size%x*}" \
  --height="${size#*x}" --scale="$scale" --socket="$socket" --idle-time=0 --debug --no-config \
  --log="$work/weston.log" &
weston=$!
stop_weston() {
  kill "$weston" 2> /dev/null
  wait "$weston" 2> /dev/null
  [ "$runtime" != "$work/runtime" ] && rm -rf "$runtime"
}
trap stop_weston EXIT
# The shell's own client draws the panel and the background, and places windows below the
# panel: the compositor is ready once it has said so.
for _ in $(seq 100); do
  grep -q "launching '.*weston-desktop-shell'" "$work/weston.log" 2> /dev/null && [ -S "$runtime/$socket" ] && break
  kill -0 "$weston" 2> /dev/null || break
  sleep 0.1
done
if ! [ -S "$runtime/$socket" ]; then
  echo "FAIL: Weston did not start"
  cat "$work/weston.log"
  exit 1
fi
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Nothing falls back to an X server that may be around.
unset DISPLAY
# A compositor without input devices offers no seat, and Qt 6.4's Wayland text input then reads
# a seat that is not there (a crash at the first click in a text box): the plain input method
# stands in, as on a desktop that runs no input method.
export QT_IM_MODULE=compose
# The window draws with the processor into shared memory, as a headless compositor shows it; the
# graphics driver's EGL is not loaded (its loader keeps memory the sanitizer build reports).
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
# The session bus a desktop runs is not here: an address where nothing listens fails at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus"
cd "$work/shots" || exit 1
"$@"
status=$?
if [ $status -ne 0 ]; then
  echo "--- Weston's log:"
  tail -n 30 "$work/weston.log"
fi
exit $status
