#!/usr/bin/env python3
"""Instructions per frame from the dumps of a bench run under callgrind.

    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=DIR/cg.%p \\
        build-rel/bench/bench_popover --benchmark_filter=none
    bench/callgrind-frames.py DIR/cg.*

Prints, for each label the bench gave its dumps, the number of frames and
their mean, largest and total instruction counts (millions).
"""
import re
import sys
from collections import defaultdict


def read(path):
    label, count = None, None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("desc: Trigger: Client Request: "):
                label = line[len("desc: Trigger: Client Request: "):].strip()
            elif line.startswith(("summary:", "totals:")):
                count = int(line.split()[1])
    return label, count


frames = defaultdict(list)
for path in sys.argv[1:]:
    label, count = read(path)
    if label is not None and count is not None:
        frames[label].append(count)
for label, counts in sorted(frames.items()):
    m = 1e6
    print(f"{label}: {len(counts)} frames, mean {sum(counts) / len(counts) / m:.2f} M, "
          f"largest {max(counts) / m:.2f} M, all {sum(counts) / m:.1f} M instructions")
