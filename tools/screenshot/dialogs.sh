#!/bin/sh
# Pictures of the small widgets and dialogs in their main states, one PNG a
# scene of DialogScenes (the tips label also mid-flip), offscreen at 854 x 480.
#   tools/screenshot/dialogs.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/dialogs}
mkdir -p "$out"
for scene in message-centre message-centre-loading sign-in sign-in-claimed sign-in-offer \
    sign-in-offer-close cover-flow network-good network-slow network-bad password \
    password-change; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 40; shot $scene.png"
done
"$build/tools/screenshot" --scene profile --size 854x480 --out "$out" \
  --do "step 20; shot profile-flash.png; step 120; shot profile.png"
"$build/tools/screenshot" --scene tips --size 854x480 --out "$out" \
  --do "step 10; shot tips.png; step 305; shot tips-flip.png"
"$build/tools/screenshot" --scene cover-flow --size 854x480 --out "$out" \
  --do "step 10; drag 427 200 500 200; step 3; shot cover-flow-turning.png; step 20; shot cover-flow-turned.png"
