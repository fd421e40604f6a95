#!/usr/bin/env bash
# Installs what building, running and testing Mivora needs on Debian 12 and
# fetches the fonts. Quiet when everything is already there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

packages=(
  # build
  cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpulse-dev libsecret-1-dev zlib1g-dev libssl-dev
  # fuzzing: clang with its sanitizer and libFuzzer runtimes (only recommended by clang)
  clang libclang-rt-dev
  # sound playback through GStreamer and PulseAudio/PipeWire
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # headless desktop services for the tests and for running without a display
  xvfb xauth x11-utils trayer pulseaudio pulseaudio-utils gnome-keyring libsecret-tools dbus dbus-x11
  # the accessibility bus and its Python client, for the walkthrough a screen reader would take
  at-spi2-core python3-pyatspi
  # the install test validates the launcher entry
  desktop-file-utils
  # opening links needs xdg-open
  xdg-utils fonts-dejavu-core
  # every offered language's script, for the app's own fonts to fall back to: Latin, Cyrillic,
  # Greek, Arabic and Devanagari (Noto core), Japanese, Korean and Traditional Chinese (Noto CJK)
  fonts-noto-core fonts-noto-cjk
)
# Fonts are fetched with npm: Debian's only where no npm is installed already.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
fi
"$root/tools/fetch-fonts.sh"
