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
