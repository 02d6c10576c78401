#!/bin/sh
# Pictures of the room lists and the online table, one PNG a scene of
# RoomScenes, offscreen at 854 x 480 (and the lists at 640 x 480 as well).
#   tools/screenshot/rooms.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/rooms}
mkdir -p "$out"
for scene in room-online room-alone seat-online seat-online-hand; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 90; shot $scene.png"
done
for scene in room-online room-alone; do
  "$build/tools/screenshot" --scene "$scene" --size 640x480 --out "$out" \
    --do "step 90; shot $scene-640.png"
done
