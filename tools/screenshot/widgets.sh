#!/bin/sh
# Pictures of the interface kit's widgets in their main states, one PNG a
# scene of WidgetScenes, offscreen at 854 x 480.
#   tools/screenshot/widgets.sh [BUILD_FOLDER] [OUT_FOLDER]
set -e
build=${1:-build}
out=${2:-$build/screenshots/widgets}
mkdir -p "$out"
for scene in buttons alert offer guide guide-wide waiting notice notice-list login pay-picker buy-confirm \
    pay-confirm; do
  "$build/tools/screenshot" --scene "$scene" --size 854x480 --out "$out" \
    --do "step 40; shot $scene.png"
done
