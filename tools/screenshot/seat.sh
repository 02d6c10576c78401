#!/bin/sh
# Pictures of the table's surroundings, one PNG a scene of SeatScenes,
# offscreen at 854 x 480.
#   tools/screenshot/seat.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/seat}
mkdir -p "$out"
for scene in seat-play seat-strips seat-detail seat-settings seat-chat seat-host; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 90; shot $scene.png"
done
"$build/tools/screenshot" --scene seat-dice --size 854x480 --out "$out" \
  --do "step 24; shot seat-dice.png"
# The settings with the notice that the third dialect pack must be bought.
"$build/tools/screenshot" --scene seat-settings --size 854x480 --out "$out" \
  --do "step 90; tap 455 368; step 30; shot seat-settings-dialect.png"
