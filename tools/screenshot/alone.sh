#!/bin/sh
# Pictures of the single-player table with a fixed seed, offscreen at
# 854 x 480: a hand in the middle and the result screen.
#   tools/screenshot/alone.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/alone}
mkdir -p "$out"
"$build/tools/screenshot" --scene alone-hand --size 854x480 --out "$out" \
  --do "step 1500; shot alone-hand.png"
"$build/tools/screenshot" --scene alone-result --size 854x480 --out "$out" \
  --do "step 7200; shot alone-result.png"
