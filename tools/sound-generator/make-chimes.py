#!/usr/bin/env python3
"""Synthesises the built-in alert chimes as small mono WAV files.

Run from the repository root:  python3 tools/sound-generator/make-chimes.py
The output is deterministic, so regenerating changes nothing unless this
script changes. Only the standard library is used.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

# Each chime: notes of (start seconds, frequency Hz, loudness), the partials
# of one struck note as (frequency ratio, relative loudness, decay per second),
# and the total length.
CHIMES = {
    # Two rising notes, a soft doorbell.
    "Chime": dict(length=1.3, notes=[(0.0, 659.25, 0.8), (0.28, 880.0, 0.9)],
                  partials=[(1.0, 1.0, 3.5), (2.0, 0.35, 6.0), (3.0, 0.12, 9.0)]),
    # One bell strike with inharmonic overtones.
    "Bell": dict(length=1.6, notes=[(0.0, 523.25, 1.0)],
                 partials=[(1.0, 1.0, 2.2), (2.76, 0.45, 4.0), (5.40, 0.22, 7.0), (8.93, 0.08, 11.0)]),
    # Three quick glassy notes going up.
    "Glass": dict(length=1.1, notes=[(0.0, 1046.5, 0.6), (0.12, 1318.5, 0.6), (0.24, 1568.0, 0.7)],
                  partials=[(1.0, 1.0, 6.0), (2.32, 0.25, 10.0), (4.25, 0.1, 16.0)]),
}


def render(spec):
    count = int(spec["length"] * RATE)
    samples = [0.0] * count
    for start, freq, loud in spec["notes"]:
        first = int(start * RATE)
        for i in range(first, count):
            t = (i - first) / RATE
            attack = min(1.0, t / 0.004)  # no click at the strike
            value = 0.0
            for ratio, amp, decay in spec["partials"]:
                f = freq * ratio
                if f >= RATE / 2:
                    continue
                value += amp * math.exp(-decay * t) * math.sin(2 * math.pi * f * t)
            samples[i] += loud * attack * value
    # Normalise to -3 dBFS and fade the last 50 ms to silence.
    peak = max(abs(s) for s in samples) or 1.0
    gain = 0.707 / peak
    fade = int(0.05 * RATE)
    out = bytearray()
    for i, s in enumerate(samples):
        tail = min(1.0, (count - i) / fade)
        out += struct.pack("<h", int(round(s * gain * tail * 32767)))
    return bytes(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("resources", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, spec in CHIMES.items():
        path = os.path.join(folder, name + ".wav")
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(render(spec))
        print(path, os.path.getsize(path), "bytes")


if __name__ == "__main__":
    main()
