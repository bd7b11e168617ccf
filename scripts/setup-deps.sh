#!/usr/bin/env bash
# Installs the Debian packages the build, tests and benchmarks need, when any is missing.
# Idempotent: nothing is downloaded when everything is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libfmt-dev libspdlog-dev libhowardhinnant-date-dev libicu-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev uuid-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  clang-14 libclang-rt-14-dev clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
