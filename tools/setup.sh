#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (as root, only what is missing)
# and builds the game in Release into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-multimedia-dev libsdl2-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-open-sans
  clang libclang-rt-14-dev
  fonts-urw-base35
  desktop-file-utils appstream dpkg-dev file man-db
  xvfb xdotool imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
