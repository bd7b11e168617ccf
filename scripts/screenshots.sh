#!/usr/bin/env bash
# Regenerates the pictures in docs/screens/ from the built desktop program (no display needed),
# each from a fresh data folder so that it shows what a first start shows.
#   scripts/screenshots.sh            # all of them
#   scripts/screenshots.sh home       # only the named ones
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j "${JOBS:-$(nproc)}" --target quimbel
exe=build/debug/app/quimbel
out=docs/screens
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, then the program's arguments for that picture
shot() {
  local name=$1
  shift
  echo "$out/$name.png"
  "$exe" --screenshot "$out/$name.png" --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 || {
    cat "$work/$name.log" >&2
    exit 1
  }
}

want() { [ ${#selected[@]} -eq 0 ] || [[ " ${selected[*]} " == *" $1 "* ]]; }
selected=("$@")

# The loading bar half-way.
want loading && shot loading --seconds 1.5
# Home after loading.
want home && shot home --seconds 8
# The settings dialog, opened by a tap on the profile widget (top-left) once home shows.
want settings && shot settings --seconds 6 --tap 250,200@4.5
# A test interstitial over home, its countdown over and the close button offered.
want interstitial && shot interstitial --seconds 8 --show-test-ad interstitial
exit 0
