#!/bin/bash
# Lists the functions of the program library that an unchanged refresh runs,
# for src/app/refresh-path.txt (the linker lays them out side by side), and
# the way back from the release of the code pages.
# The footprint bench's idle runs (one plain feed, five gzip-coded ones) start
# the program under callgrind; its counts are zeroed once it has settled and
# read after three refreshes. Needs valgrind and a Release build with the
# benches:
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIVORA_BENCH=ON
#   ninja -C build-rel bench_footprint mivora && tools/refresh-path.sh build-rel > src/app/refresh-path.txt
set -euo pipefail
export LC_ALL=C

build=$(realpath "${1:?usage: tools/refresh-path.sh BUILD_DIR}")
work=$(mktemp -d /tmp/mivora-refresh-path-XXXXXX)
[ -n "${MIVORA_KEEP_PROFILES:-}" ] && echo "profiles kept in $work" >&2 || trap 'rm -rf "$work"' EXIT

cat > "$work/program" <<EOF
#!/bin/sh
echo \$\$ > "$work/pid"
exec valgrind --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file="$work/cg.%p" "$build/src/mivora" "\$@"
EOF
chmod +x "$work/program"

for run in ${MIVORA_RUNS:-IdleWithFeeds/1/0 IdleWithFeeds/5/1}; do
    rm -f "$work/pid"
    MIVORA_IDLE_SECONDS=75 MIVORA_FOOTPRINT_BINARY="$work/program" \
        "$build/bench/bench_footprint" --benchmark_filter="^$run/" > "$work/bench.log" 2>&1 &
    bench=$!
    for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.5; done
    pid=$(cat "$work/pid")
    # Started, the first refresh parsed, the start-up's release done.
    sleep 45
    callgrind_control -z "$pid" > /dev/null
    sleep 31
    callgrind_control -d "$pid" > /dev/null
    wait "$bench" || true
done

# Callgrind does not always name the object a function is in: the symbols
# the program's own libraries define pick them out. A function may have
# several names (a constructor's or destructor's variants) and its section
# is named after one of them: every name at the same place is listed.
for library in "$build"/lib/mivora/*.so; do
    nm --defined-only "$library" | awk -v lib="$library" '$2 ~ /^[tTwW]$/ { print lib ":" $1, $3 }'
done | sort -k2 > "$work/defined"

echo "# The functions an unchanged refresh runs (the 10 s timer, the download and its"
echo "# answer on both threads), laid out together in the program's libraries. Made"
echo "# with tools/refresh-path.sh; one symbol a line."
for profile in "$work"/cg.*.1; do
    callgrind_annotate --inclusive=no --threshold=100 "$profile" 2>/dev/null |
        sed -nE 's/^ *[0-9,]+ +\([ 0-9.]+%\) +[^ :]*:([^ ]+) \[.*\]$/\1/p'
done | sort -u |
    # On the stack below the event loop, never run by it.
    grep -v -x -e '_Z9runMivoraiPPc' -e 'mivora_run' |
    join -1 1 -2 2 -o 2.1 - "$work/defined" | sort -u |
    awk 'NR == FNR { at[$1] = 1; next } ($1 in at) { print $2 }' - "$work/defined" | sort -u
cat <<'EOF'
# What runs on after the code pages were given back (the way back from the
# release), so it maps back the same windows as the refreshes.
_ZN9CodePages16releaseFilePagesEPvm
_ZN9CodePages18releaseProgramCodeEv
_ZN9TrayShell19releaseUnusedMemoryEv
_ZN9TrayShell20releaseClosedWindowsEv
_ZN9QtPrivate11QSlotObjectIM9TrayShellFvvENS_4ListIJEEEvE4implEiPNS_15QSlotObjectBaseEP7QObjectPPvPb
EOF
