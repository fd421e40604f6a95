#!/usr/bin/env bash
# Fetches the two font families from npm into build-deps/fonts, with their
# SIL Open Font License (OFL.txt: each family's copyright notice, then the
# licence). Quiet and quick when they are there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="$root/build-deps/fonts"
want=(DMSans_400Regular.ttf DMSans_500Medium.ttf DMSans_600SemiBold.ttf DMSans_700Bold.ttf
      BricolageGrotesque_700Bold.ttf BricolageGrotesque_800ExtraBold.ttf)
packages=(@expo-google-fonts/dm-sans @expo-google-fonts/bricolage-grotesque)
missing=0
for f in "${want[@]}"; do [ -f "$dest/$f" ] || missing=1; done
# An OFL.txt without the licence's title is the wrong file from an older run.
[ "$missing" = 0 ] && grep -q "SIL OPEN FONT LICENSE Version 1.1" "$dest/OFL.txt" 2>/dev/null && exit 0

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$dest"
(cd "$tmp" && npm pack --silent "${packages[@]}" >/dev/null 2>&1) || {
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

# The copyright line of a font file (name record 0), for a package that ships
# no licence file of its own.
font_copyright() {
  python3 - "$1" <<'PY' 2>/dev/null || true
import struct, sys
data = open(sys.argv[1], 'rb').read()
for i in range(struct.unpack('>H', data[4:6])[0]):
    tag, _, off, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
    if tag != b'name':
        continue
    t = data[off:off + length]
    count, strings = struct.unpack('>HH', t[2:6])
    for r in range(count):
        plat, _, _, nid, ln, o = struct.unpack('>HHHHHH', t[6 + 12 * r:18 + 12 * r])
        if nid == 0:
            raw = t[strings + o:strings + o + ln]
            print(raw.decode('utf-16-be' if plat in (0, 3) else 'latin-1'))
            sys.exit(0)
PY
}

# Each package ships the OFL with its family's copyright (LICENSE_FONT); the npm
# package's own LICENSE is Expo's MIT licence for the JavaScript and is not used.
notices="$tmp/notices"; : >"$notices"
for d in "$tmp"/*/package; do
  lic="$(find "$d" -maxdepth 1 -type f \( -name 'LICENSE_FONT' -o -iname 'OFL*' \) -print -quit)"
  if [ -n "$lic" ] && grep -q "SIL Open Font License" "$lic"; then
    tr -d '\r' <"$lic" | sed -n '1,/^[[:space:]]*$/p' | sed '/^[[:space:]]*$/d' >>"$notices"
  else
    ttf="$(find "$d" -name '*.ttf' -print -quit)"
    c="$( [ -n "$ttf" ] && font_copyright "$ttf")"
    [ -n "$c" ] || c="Copyright The $(basename "$(dirname "$d")" | sed 's/^expo-google-fonts-//; s/-[0-9.]*$//') Project Authors"
    echo "$c" >>"$notices"
  fi
done
{ cat "$notices"; cat <<'OFL'

This Font Software is licensed under the SIL Open Font License, Version 1.1.
This license is copied below, and is also available with a FAQ at:
https://scripts.sil.org/OFL


-----------------------------------------------------------
SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007
-----------------------------------------------------------

PREAMBLE
The goals of the Open Font License (OFL) are to stimulate worldwide
development of collaborative font projects, to support the font creation
efforts of academic and linguistic communities, and to provide a free and
open framework in which fonts may be shared and improved in partnership
with others.

The OFL allows the licensed fonts to be used, studied, modified and
redistributed freely as long as they are not sold by themselves. The
fonts, including any derivative works, can be bundled, embedded,
redistributed and/or sold with any software provided that any reserved
names are not used by derivative works. The fonts and derivatives,
however, cannot be released under any other type of license. The
requirement for fonts to remain under this license does not apply
to any document created using the fonts or their derivatives.

DEFINITIONS
"Font Software" refers to the set of files released by the Copyright
Holder(s) under this license and clearly marked as such. This may
include source files, build scripts and documentation.

"Reserved Font Name" refers to any names specified as such after the
copyright statement(s).

"Original Version" refers to the collection of Font Software components as
distributed by the Copyright Holder(s).

"Modified Version" refers to any derivative made by adding to, deleting,
or substituting -- in part or in whole -- any of the components of the
Original Version, by changing formats or by porting the Font Software to a
new environment.

"Author" refers to any designer, engineer, programmer, technical
writer or other person who contributed to the Font Software.

PERMISSION & CONDITIONS
Permission is hereby granted, free of charge, to any person obtaining
a copy of the Font Software, to use, study, copy, merge, embed, modify,
redistribute, and sell modified and unmodified copies of the Font
Software, subject to the following conditions:

1) Neither the Font Software nor any of its individual components,
in Original or Modified Versions, may be sold by itself.

2) Original or Modified Versions of the Font Software may be bundled,
redistributed and/or sold with any software, provided that each copy
contains the above copyright notice and this license. These can be
included either as stand-alone text files, human-readable headers or
in the appropriate machine-readable metadata fields within text or
binary files as long as those fields can be easily viewed by the user.

3) No Modified Version of the Font Software may use the Reserved Font
Name(s) unless explicit written permission is granted by the corresponding
Copyright Holder. This restriction only applies to the primary font name as
presented to the users.

4) The name(s) of the Copyright Holder(s) or the Author(s) of the Font
Software shall not be used to promote, endorse or advertise any
Modified Version, except to acknowledge the contribution(s) of the
Copyright Holder(s) and the Author(s) or with their explicit written
permission.

5) The Font Software, modified or unmodified, in part or in whole,
must be distributed entirely under this license, and must not be
distributed under any other license. The requirement for fonts to
remain under this license does not apply to any document created
using the Font Software.

TERMINATION
This license becomes null and void if any of the above conditions are
not met.

DISCLAIMER
THE FONT SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY WARRANTIES OF
MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT
OF COPYRIGHT, PATENT, TRADEMARK, OR OTHER RIGHT. IN NO EVENT SHALL THE
COPYRIGHT HOLDER BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
INCLUDING ANY GENERAL, SPECIAL, INDIRECT, INCIDENTAL, OR CONSEQUENTIAL
DAMAGES, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
FROM, OUT OF THE USE OR INABILITY TO USE THE FONT SOFTWARE OR FROM
OTHER DEALINGS IN THE FONT SOFTWARE.
OFL
} >"$dest/OFL.txt"
