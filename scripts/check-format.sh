#!/usr/bin/env bash
# Fail when a C++ file differs from the style of .clang-format, naming the files to reformat.
# Fix with: scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
list() { find app engine game tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0; }
if [ "${1:-}" = --fix ]; then
  list | xargs -0 -P "$(nproc)" -n 40 clang-format -i
  exit 0
fi
bad="$(list | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)"
if [ -n "$bad" ]; then
  echo "not formatted (scripts/check-format.sh --fix):" >&2
  echo "$bad" >&2
  exit 1
fi
