#!/usr/bin/env bash
# Runs a command inside a throw-away desktop session: a virtual X server with
# a tray (unless a display is given), a sound server with a null sink and a
# null microphone, and a private D-Bus session with an unlocked keyring.
# Everything it starts is stopped again when the command ends.
#   tools/with-desktop.sh [--keep-display] -- command args...
set -euo pipefail
keep_display=0
while [ $# -gt 0 ]; do
  case "$1" in
    --keep-display) keep_display=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done

run="$(mktemp -d /tmp/mivora-desktop-XXXXXX)"
chmod 700 "$run"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$run"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

if [ "$keep_display" = 0 ] || [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$run/display")"
  trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
  pids+=($!)
fi

# Sound: a private server with a null sink and a null microphone.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=ci_sink" --load="module-null-source source_name=ci_mic" \
  >"$run/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done

# A D-Bus session that cannot reach the display (so no unlock dialog), with
# an unlocked keyring for the Secret Service.
export MIVORA_DESKTOP_DISPLAY="$DISPLAY"
export XDG_DATA_HOME="$run/data"
mkdir -p "$XDG_DATA_HOME"
env -u DISPLAY dbus-run-session -- bash -c '
  printf %s ci-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  export DISPLAY="$MIVORA_DESKTOP_DISPLAY"
  "$@"' bash "$@"
