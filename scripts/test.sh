#!/usr/bin/env bash
# Set-up, configure, build and run every test in parallel (output shown on failure).
# Usage: scripts/test.sh [preset] [extra ctest args]   (preset: debug by default; ci, asan)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
preset="${1:-debug}"
shift || true
# CI also holds the code to the style of .clang-format.
if [ "$preset" = ci ]; then scripts/check-format.sh; fi
jobs="$(nproc)"
# Under the sanitizers, OpenSSL's per-thread state of still-running HTTP workers is not a leak.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs" --timeout 300 "$@"
