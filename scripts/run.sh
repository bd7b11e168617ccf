#!/usr/bin/env bash
# Set-up, build and start the game. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quimbel
exe=build/release/app/quimbel
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for 5 seconds."
  echo "To look at a screen without a display: $exe --screenshot out.png --seconds 3"
  exec "$exe" --headless --seconds 5
fi
exec "$exe" "$@"
