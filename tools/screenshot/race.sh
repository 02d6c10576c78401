#!/bin/sh
# Pictures of the tournament screens and the achievements screen, one PNG a
# scene of RaceScenes, offscreen at 854 x 480.
#   tools/screenshot/race.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/race}
mkdir -p "$out"
for scene in race-list race-info race-wait race-next race-result race-ranking achievements; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 60; shot $scene.png"
done
