#!/usr/bin/env bash
# Regenerates the pictures in docs/screens/ from the built desktop program (no display needed),
# each from a fresh data folder so that it shows what a first start shows.
#   scripts/screenshots.sh            # all of them
#   scripts/screenshots.sh home       # only the named ones
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j "${JOBS:-$(nproc)}" --target quimbel game-progression-noticeshot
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
# The login calendar, opened by itself at level 2, its first day claimed by a tap on the claim.
if want daily-login; then
  mkdir -p "$work/daily-login"
  printf '{"Coin": 500, "UserName": "Player", "Exp": 500, "Followers": 0, "PurchasedItems": [], "FurnitureUsed": []}' \
    >"$work/daily-login/user-data.json"
  shot daily-login --seconds 7 --tap 540,1560@5.5
fi
# A completed-mission notice slid in over home.
if want mission-notice; then
  echo "$out/mission-notice.png"
  build/debug/tests/game-progression-noticeshot --data-dir "$work/mission-notice" --out "$out/mission-notice.png" \
    >"$work/mission-notice.log" 2>&1 || { cat "$work/mission-notice.log" >&2; exit 1; }
fi
exit 0
