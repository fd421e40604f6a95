#!/usr/bin/env bash
# Renders the popover, the settings window and a few countdown screens in
# each given language, as the app shows them when the system speaks it:
#   tools/language-gallery.sh BUILD-DIR OUT-DIR de fi ru ar ja hi
# One folder per language under OUT-DIR; run it inside tools/with-desktop.sh
# to draw on the virtual X server's fonts and scaling.
set -euo pipefail
build="$1"; out="$2"; shift 2
for lang in "$@"; do
  dir="$out/$lang"
  mkdir -p "$dir/countdown"
  export LANGUAGE="$lang" LANG="${lang%%_*}.UTF-8" LC_ALL=
  "$build/tools/popover-gallery/popover-gallery" --out "$dir" >/dev/null
  "$build/tools/settings-gallery/settings-gallery" --out "$dir" --theme light >/dev/null
  "$build/tools/gallery/mivora-gallery" "$dir/countdown" >/dev/null
done
