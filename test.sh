#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in a headless desktop.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIVORA_SANITIZE=ON >/dev/null
ninja -C build-asan ${MIVORA_JOBS:+-j "$MIVORA_JOBS"} --quiet 2>&1 | grep -v '^\[' || true
ninja -C build-asan ${MIVORA_JOBS:+-j "$MIVORA_JOBS"} >/dev/null
# Fuzz every reader of outside data for a while (MIVORA_FUZZ_SECONDS per target,
# 0 skips); a finding fails the replay tests below, so ctest's summary shows it.
if [ "${MIVORA_FUZZ_SECONDS:-60}" != 0 ]; then
  tools/fuzz.sh "${MIVORA_FUZZ_SECONDS:-60}" || { rc=$?; [ "$rc" -eq 3 ] || exit "$rc"; }
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
tools/with-desktop.sh -- ctest --test-dir build-asan --output-on-failure -j "${MIVORA_JOBS:-$(nproc)}" "$@"
