#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for a while, up to
# MIVORA_JOBS (default: all cores) at once. Prints one line per target with its
# executions and findings. Findings go to build-fuzz/findings/<target>/, where
# the replay tests of ctest pick them up (any finding fails them); the inputs
# worth keeping go to tests/fuzz/regressions/<target>/.
#   tools/fuzz.sh [seconds per target, default 60] [target...]
# Targets: ics_parse preferences stored_lists meeting_link chromium_session.
# Exit status: 0 clean, 3 findings, anything else a failed build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
all=(ics_parse preferences stored_lists meeting_link chromium_session)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

out=build-fuzz
CC="${FUZZ_CC:-clang}" CXX="${FUZZ_CXX:-clang++}" cmake -S . -B "$out" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIVORA_SANITIZE=ON -DMIVORA_FUZZ=ON >/dev/null
ninja -C "$out" ${MIVORA_JOBS:+-j "$MIVORA_JOBS"} --quiet "${targets[@]/#/fuzz_}" 2>&1 | grep -v '^\[' || true
ninja -C "$out" ${MIVORA_JOBS:+-j "$MIVORA_JOBS"} "${targets[@]/#/fuzz_}" >/dev/null

regressions=tests/fuzz/regressions
# Per target: seed folders (read only) and extra options.
seeds() {
  case "$1" in
    ics_parse) echo "$regressions tests/calendar/data" ;;
    stored_lists) echo "$regressions/stored_lists" ;;
    *) echo "$regressions/$1" ;;
  esac
}
options() {
  case "$1" in
    ics_parse) echo "-dict=tests/fuzz/ics.dict" ;;
    # Long texts too, so work that grows faster than the text shows up as a time-out.
    meeting_link) echo "-max_len=200000 -len_control=20" ;;
    chromium_session) echo "-max_len=65536" ;;
    *) echo "" ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
run_one() {
  local t="$1"
  rm -rf "$out/findings/$t"
  mkdir -p "$out/findings/$t" "$out/corpus/$t" "$out/logs"
  # shellcheck disable=SC2046
  "$out/tests/fuzz/fuzz_$t" "$out/corpus/$t" $(seeds "$t") $(options "$t") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$t/" >"$out/logs/$t.log" 2>&1 || true
}

jobs_max="${MIVORA_JOBS:-$(nproc)}"
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  run_one "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$t.log" | tail -n1)"
  found="$(find "$out/findings/$t" -type f -printf '%f ' 2>/dev/null)"
  if [ -n "$found" ]; then
    echo "fuzz: $t: ${runs:-?} executions, FINDINGS: $found(log: $out/logs/$t.log)"
    status=3
  elif [ -z "$runs" ]; then
    echo "fuzz: $t: did not run to the end (log: $out/logs/$t.log)"
    tail -n 20 "$out/logs/$t.log"
    # Left as a finding, so the replay test fails as well.
    tail -n 50 "$out/logs/$t.log" >"$out/findings/$t/did-not-finish"
    status=3
  else
    echo "fuzz: $t: $runs executions in ${seconds} s, no findings"
  fi
done
exit "$status"
