#!/bin/sh
# Pictures of the store and tasks screens, one PNG a scene of StoreScenes,
# offscreen at 854 x 480 (and the daily popup also at 640 x 480).
#   tools/screenshot/store.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/store}
mkdir -p "$out"
for scene in store-gold store-vip store-props store-packs exchange tasks daily-task; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 150; shot $scene.png"
done
"$build/tools/screenshot" --scene daily-task --size 640x480 --out "$out" \
  --do "step 150; shot daily-task-640.png"
