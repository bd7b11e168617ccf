#!/usr/bin/env bash
# Regenerates the pictures in docs/screens/ from the built desktop program (no display needed),
# each from a fresh data folder so that it shows what a first start shows.
#   scripts/screenshots.sh            # all of them
#   scripts/screenshots.sh home       # only the named ones
#   PRESET=ci scripts/screenshots.sh  # from another build preset's tree (debug by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-debug}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" --target quimbel game-progression-noticeshot game-cooking_live-liveshot \
  game-supermarket_seafood-seashot game-supermarket_seafood-shopshot game-cooking_live-specialshot game-ui-dialogshot \
  game-events-xmasshot game-events-eggshot
build=build/$preset
exe=$build/app/quimbel
out=docs/screens
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player's profile (level 5, some coins) in a picture's data folder.
returning() {
  mkdir -p "$work/$1"
  printf '%s\n' '{"Coin": 1500, "UserName": "Player", "Exp": 750, "Followers": 120,' \
    '"PurchasedItems": ["skin0", "pet0", "bg0", "table0"], "FurnitureUsed": []}' >"$work/$1/user-data.json"
}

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
# Rate-us from the settings dialog: the hand hints at the fifth star.
want rate-us && shot rate-us --seconds 9 --tap 250,200@4.5 --tap 340,1539@6.5
# A returning player at level 5: the home popup queue opens the daily rewards first, then the
# supermarket announcement and the new follower title; with the queue closed the hungry character
# thinks of a mode in its bubble.
want level-queue && returning level-queue && shot level-queue --seconds 6
want thought && returning thought && shot thought --seconds 26.5 --tap 970,300@6 --tap 919,489@9 --tap 919,708@25.5
# A test interstitial over home, its countdown over and the close button offered.
want interstitial && shot interstitial --seconds 8 --show-test-ad interstitial
# The login calendar, opened by itself at level 2, its first day claimed by a tap on the claim.
if want daily-login; then
  mkdir -p "$work/daily-login"
  printf '{"Coin": 500, "UserName": "Player", "Exp": 500, "Followers": 0, "PurchasedItems": [], "FurnitureUsed": []}' \
    >"$work/daily-login/user-data.json"
  shot daily-login --seconds 7 --tap 540,1560@5.5
fi
# The decoration room opened from home's button, its living room partly decorated (the next
# door still locked), dragged along to the pet house and the door.
if want decor-room; then
  mkdir -p "$work/decor-room"
  # Level 5, where the room opens, with the first announcements already seen.
  printf '{"int": {"FRIST_OPEN_DAILY_LOGIN": 1, "FRIST_OPEN_SUPERMARKET": 1}}' >"$work/decor-room/prefs.json"
  printf '%s\n' '{"Coin": 1500, "UserName": "Player", "Exp": 700, "Followers": 0, "PurchasedItems": [], "FurnitureUsed":' \
    '["[living-room][bg][1]", "[living-room][rug][1]", "[living-room][sofa][0]", "[living-room][lamp][0]",' \
    '"[living-room][pethouse][0]", "[living-room][door-front][2]"]}' >"$work/decor-room/user-data.json"
  shot decor-room --seconds 11 --tap 190,1358@6 --drag "800,900>300,900@8.5+0.6"
fi
# The mission dialog opened from home's mission button at level 2, today's set part done.
if want daily-missions; then
  mkdir -p "$work/daily-missions"
  printf '{"Coin": 800, "UserName": "Player", "Exp": 100, "Followers": 20, "PurchasedItems": [], "FurnitureUsed": []}' \
    >"$work/daily-missions/user-data.json"
  printf '{"int": {"FRIST_OPEN_DAILY_LOGIN": 1, "TUTORIAL_KEY": 1, "FRIST_OPEN_SUPERMARKET": 1}}' >"$work/daily-missions/prefs.json"
  printf '{"Missions": [{"MissionID": 1, "Progress": 1, "IsClaimed": false, "Params": []},
    {"MissionID": 3, "Progress": 3, "IsClaimed": false, "Params": []},
    {"MissionID": 6, "Progress": 0, "IsClaimed": false, "Params": []}],
    "Reward": "200", "AssignedDate": "%s", "IsClaimed": false}' "$(date +%Y-%m-%d)" >"$work/daily-missions/daily_mission.json"
  shot daily-missions --seconds 8 --tap 190,640@5
fi
# A returning player (level 5) past the first run's tutorial and announcements, in a picture's data folder.
settled() {
  returning "$1"
  sed -i 's/"Followers": 120/"Followers": 0/' "$work/$1/user-data.json"  # no new follower title over home
  printf '{"int": {"TUTORIAL_KEY": 1, "FRIST_OPEN_DAILY_LOGIN": 1, "FRIST_OPEN_SUPERMARKET": 1}}' >"$work/$1/prefs.json"
}
# The gacha wheel opened from home's button, turning after the day's free spin.
want gacha && settled gacha && shot gacha --seconds 10 --tap 190,817@6.5 --tap 540,1380@8
# The part-time job mid-round: the instructions' start, then the first order and one topping in the cup.
want partime && settled partime && shot partime --seconds 12 --tap 190,1174@6.5 --tap 540,1280@8 --tap 220,1660@11.5
# The decor shop over home, on its skin tab.
want decor-shop && settled decor-shop && shot decor-shop --seconds 8.5 --tap 190,996@6.5
# A pet's certificate, opened from the pet tab's change-name button of an owned pet.
if want pet-cert; then
  settled pet-cert
  sed -i 's/"PurchasedItems": \[/"PurchasedItems": ["pet1", /' "$work/pet-cert/user-data.json"
  shot pet-cert --seconds 10 --tap 190,996@6.5 --tap 330,960@8 --tap 376,1075@8.7
fi
# A completed-mission notice slid in over home.
if want mission-notice; then
  echo "$out/mission-notice.png"
  $build/tests/game-progression-noticeshot --data-dir "$work/mission-notice" --out "$out/mission-notice.png" \
    >"$work/mission-notice.log" 2>&1 || { cat "$work/mission-notice.log" >&2; exit 1; }
fi
# A jelly level: the start button, the make button, then the kitchen's steps played by taps and
# drags (the fan held, the sprinkle jar dragged), each picture at its own moment.
# (Slots at y 1480 and Done at 1680, above the test banner the run draws at the bottom.)
jelly=(--tap 430,1620@5 --tap 540,1640@9 --tap 625,1480@11 --tap 540,1680@12.5 --tap 880,1480@13.5 --tap 540,1680@14.5 --drag "700,1300>760,1250@17.5+1.8" --tap 540,780@22 --tap 540,780@22.3 --tap 540,780@22.6 --tap 285,1480@24.8 --tap 540,1680@25.5 --tap 455,1480@26.8 --tap 540,1680@27.2 --drag "300,540>800,540@27.8+2.5")
for step in pre-cooking:8.6 jelly-mold:12 jelly-water:14.2 jelly-cool:18.5 jelly-turn-out:22.9 jelly-topping:25.2 \
            jelly-sprinkles:29 jelly-completed:31.8; do
  want "${step%%:*}" && shot "${step%%:*}" --seconds "${step##*:}" "${jelly[@]}"
done
# The live stream mid-meal, the finished screen with its photo card, and the level-up dialog.
for moment in meal:live finished:finished level-up:levelup; do
  if want "live-${moment%%:*}"; then
    echo "$out/live-${moment%%:*}.png"
    $build/tests/game-cooking_live-liveshot --data-dir "$work/live-${moment%%:*}" --out "$out/live-${moment%%:*}.png" \
      --moment "${moment##*:}" >"$work/live-${moment%%:*}.log" 2>&1 || { cat "$work/live-${moment%%:*}.log" >&2; exit 1; }
  fi
done
# The seafood mode: the sea, a catch, the kettle pouring, the topping choice and the dish on the stream.
for moment in sea catch kettle topping live; do
  if want "seafood-$moment"; then
    echo "$out/seafood-$moment.png"
    $build/tests/game-supermarket_seafood-seashot --data-dir "$work/seafood-$moment" --out "$out/seafood-$moment.png" \
      --moment "$moment" >"$work/seafood-$moment.log" 2>&1 || { cat "$work/seafood-$moment.log" >&2; exit 1; }
  fi
done
# The Christmas run on Christmas Eve: the shop with the pine-tree machine and a filled basket, and the
# pine-tree gacha with its light hopping.
for moment in shop gacha; do
  if want "xmas-$moment"; then
    echo "$out/xmas-$moment.png"
    $build/tests/game-events-xmasshot --data-dir "$work/xmas-$moment" --out "$out/xmas-$moment.png" \
      --moment "$moment" >"$work/xmas-$moment.log" 2>&1 || { cat "$work/xmas-$moment.log" >&2; exit 1; }
  fi
done
# The supermarket: three products picked, a combo's dialog, the page of the two machines.
for moment in shop combo machines; do
  if want "supermarket-$moment"; then
    echo "$out/supermarket-$moment.png"
    $build/tests/game-supermarket_seafood-shopshot --data-dir "$work/supermarket-$moment" \
      --out "$out/supermarket-$moment.png" --moment "$moment" >"$work/supermarket-$moment.log" 2>&1 ||
      { cat "$work/supermarket-$moment.log" >&2; exit 1; }
  fi
done
# The special levels: each kitchen mid-level (the third scoop offered; the sauce half poured) and
# each dish on the live stream.
for moment in gelato-make gelato-live hamburger-make hamburger-live; do
  if want "$moment"; then
    echo "$out/$moment.png"
    $build/tests/game-cooking_live-specialshot --data-dir "$work/$moment" --out "$out/$moment.png" \
      --moment "$moment" >"$work/$moment.log" 2>&1 || { cat "$work/$moment.log" >&2; exit 1; }
  fi
done
# Every dialog of the scene opened over home in turn, one picture each (dialog-<name>.png).
if want dialogs; then
  returning dialogs
  $build/tests/game-ui-dialogshot --data-dir "$work/dialogs" --out-dir "$out" >"$work/dialogs.log" 2>&1 || {
    cat "$work/dialogs.log" >&2
    exit 1
  }
  grep '^docs/' "$work/dialogs.log" || true
fi
# Easter day: the falling-egg round played for a while by dragging the basket under the eggs; a
# level-3 player's nests (an egg hatching, one ready to open) and the dialog a tap on the hatching
# egg opens; the announcement home offers; the bonus-egg offer after play; the out-of-slot dialog
# when every nest is taken.
for moment in egg-round:round easter-hatching:hatching easter-egg-option:option easter-popup:popup easter-bonus:bonus \
              easter-out-of-slot:full; do
  name=${moment%%:*}
  if want "$name"; then
    echo "$out/$name.png"
    $build/tests/game-events-eggshot --data-dir "$work/$name" --out "$out/$name.png" --moment "${moment##*:}" \
      >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
  fi
done
exit 0
