#!/usr/bin/env bash
# Fetches the two font families (SIL Open Font License) from npm into
# build-deps/fonts, with their licence. Quiet and quick when they are there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="$root/build-deps/fonts"
want=(DMSans_400Regular.ttf DMSans_500Medium.ttf DMSans_600SemiBold.ttf DMSans_700Bold.ttf
      BricolageGrotesque_700Bold.ttf BricolageGrotesque_800ExtraBold.ttf)
missing=0
for f in "${want[@]}"; do [ -f "$dest/$f" ] || missing=1; done
[ "$missing" = 0 ] && [ -f "$dest/OFL.txt" ] && exit 0

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$dest"
(cd "$tmp" && npm pack --silent @expo-google-fonts/dm-sans @expo-google-fonts/bricolage-grotesque >/dev/null 2>&1) || {
  echo "fetch-fonts: npm pack failed; the app falls back to the system font" >&2
  exit 0
}
for tgz in "$tmp"/*.tgz; do
  d="$tmp/$(basename "$tgz" .tgz)"; mkdir -p "$d"; tar -xzf "$tgz" -C "$d"
done
for f in "${want[@]}"; do
  src="$(find "$tmp" -name "$f" -print -quit)"
  if [ -n "$src" ]; then cp "$src" "$dest/$f"; else echo "fetch-fonts: $f not found in the packages" >&2; fi
done
lic="$(find "$tmp" \( -iname 'OFL*' -o -iname 'LICENSE*' \) -type f -print -quit)"
if [ -n "$lic" ]; then cp "$lic" "$dest/OFL.txt"; fi
