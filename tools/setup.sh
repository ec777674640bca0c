#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (as root, only what is missing)
# and builds the game in Release into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-multimedia-dev libpulse-dev libsdl2-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-open-sans
  clang libclang-rt-14-dev
  fonts-urw-base35
  desktop-file-utils appstream dpkg-dev file man-db
  xvfb xdotool imagemagick
)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
# The sound tests run a sound server of their own. A desktop that already
# has one (PulseAudio or PipeWire's stand-in for it) keeps it: the two
# packages exclude each other, and without the first those tests are skipped.
if ! installed pulseaudio && ! installed pipewire-pulse; then
  missing+=(pulseaudio)
fi
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
