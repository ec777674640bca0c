#!/usr/bin/env bash
# Shows a level in the real game window on a virtual screen and saves a
# screenshot of it: the way to look at a level while designing it.
#
#   tools/view-level.sh LEVEL SHOT.png [SECONDS]
#
# LEVEL is a level source (.txt, built first with zumbrel-levelbuild --one)
# or a level picture (.png). The game is started with a fresh progress
# folder, "Open Level" is clicked and the file chosen, and the window is
# grabbed SECONDS (default 1) after the level starts, with no key pressed.
# Needs the Release build in build/ and xvfb, xdotool and imagemagick
# (tools/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
  echo "usage: tools/view-level.sh LEVEL SHOT.png [SECONDS]" >&2
  exit 2
fi
level=$(realpath "$1")
shot=$(realpath -m "$2")
seconds=${3:-1}

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

picture="$level"
if [[ "$level" == *.txt ]]; then
  picture="$work/level.png"
  build/zumbrel-levelbuild --one "$level" "$picture" > /dev/null
fi

# A free display number, and the window found by its title.
display=$(( 90 + RANDOM % 400 ))
while [[ -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
export XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_DATA_HOME" "$HOME"
sleep 1
build/zumbrel > "$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name '^Zumbrel$' 2> /dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the game window did not appear" >&2; exit 1; }

# The credits cover the grid for 1.7 s; then "Open Level", at the top left.
sleep 2
xdotool mousemove --window "$window" 230 40 click 1
sleep 1
xdotool type --delay 5 "$picture"
xdotool key Return
sleep "$seconds"
import -window "$window" "$shot"
echo "$shot"
