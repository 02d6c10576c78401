#!/bin/sh
# Pictures of the table's pieces, one PNG a scene of TableScenes, offscreen at
# 854 x 480.
#   tools/screenshot/table.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/table}
mkdir -p "$out"
for scene in table-hand table-discards table-actions table-chooser table-ting table-win \
             table-minimum table-flow table-leave table-pong; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 40; shot $scene.png"
done
