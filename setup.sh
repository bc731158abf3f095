#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds, then plays
# or tests.
#   ./setup.sh play   build and start the game
#   ./setup.sh test   build and run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev libfontconfig-dev
  fonts-wine fonts-comic-neue fonts-dejavu-core iso-flags-svg
  desktop-file-utils appstream shared-mime-info libxml2-utils strace binutils universal-ctags
  xvfb libxcb1-dev libxcb-damage0-dev dbus-daemon xdotool x11-utils
  # Wayland: Qt's native platform for it, a headless compositor the tests run the window under,
  # and Qt's window-system interface, by which those tests give a window the keyboard as the
  # compositor does on a click.
  qt6-wayland weston qt6-base-private-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
  play)
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release
    exec build/release/src/zembaron
    ;;
  test)
    install_missing
    # CI treats warnings as errors; a local run keeps its own debug build.
    preset=default
    [ -n "${CI:-}" ] && preset=ci
    cmake --workflow --preset "$preset"
    # The window with its portable platform code (Qt and standard C++ only) instead of Linux's.
    cmake --workflow --preset portable
    # Everything again under the address and undefined-behaviour sanitizers, random play included.
    cmake --workflow --preset sanitize
    ;;
  *)
    echo "usage: ./setup.sh play|test" >&2
    exit 2
    ;;
esac
