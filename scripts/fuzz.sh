#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz-* target for N seconds each (default 60).
# Seeds come from fuzz/corpus/<name>/ and tokens from fuzz/<name>.dict when present; the working
# corpus lives in the build folder. Fails when a target crashes or a sanitizer reports.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

targets=()
for src in fuzz/*.cpp; do
  [ -e "$src" ] || continue
  targets+=("fuzz-$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

# A sanitizer report ends the target with a failure (also for checks built to recover).
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
status=0
for target in "${targets[@]}"; do
  name="${target#fuzz-}"
  work="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name/"
  mkdir -p "$work" "$artifacts"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "fuzz: $target for ${seconds}s"
  if ! "build/fuzz/fuzz/$target" "${args[@]}" "$work" "${seeds[@]}"; then
    echo "fuzz: $target failed; reproducers in $artifacts" >&2
    status=1
  fi
done
exit $status
