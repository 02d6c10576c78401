#!/bin/sh
# Pictures of the table scene, one PNG a scene of PlayScenes (the draw twice:
# counting down and after the pick), offscreen at 854 x 480.
#   tools/screenshot/play.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/play}
mkdir -p "$out"
for scene in play-table play-win play-result; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 60; shot $scene.png"
done
"$build/tools/screenshot" --scene play-draw --size 854x480 --out "$out" \
  --do "step 300; shot play-draw-countdown.png; step 400; shot play-draw.png"
