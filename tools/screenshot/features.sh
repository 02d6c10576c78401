#!/bin/sh
# Pictures of the feature screens with sample data, one PNG a scene of
# FeatureScenes, offscreen at 854 x 480.
#   tools/screenshot/features.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/features}
mkdir -p "$out"
for scene in feature-ranking feature-help feature-settings feature-protocol feature-userinfo \
             feature-privilege feature-goods feature-activity; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 40; shot $scene.png"
done
