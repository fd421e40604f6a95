#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Mivora.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIVORA_TESTS=OFF >/dev/null
ninja -C build-release >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Mivora in a virtual X server (Xvfb) with a tray."
  exec tools/with-desktop.sh -- env MIVORA_LOG_STDERR=1 build-release/src/mivora "$@"
fi
# Under Wayland, XWayland lets the countdown panels place and raise themselves.
if [ -n "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then export QT_QPA_PLATFORM=xcb; fi
exec build-release/src/mivora "$@"
