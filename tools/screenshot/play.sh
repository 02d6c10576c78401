#!/bin/sh
# Pictures of the table scene, one PNG a scene of PlayScenes (the draw twice:
# counting down and after the pick), offscreen at 854 x 480. The three frame
# animations are caught halfway (the ready hand 0.6 s into its 1.2 s of
# frames, the win at 1.25 s of 2.5 s, the redouble at 0.3 s of its 0.6 s of
# frames), each beside the word animation it replaces, taken halfway too
# with assets that lack the packs (*-word.png).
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

# The animations start 0.5 s (30 frames) after the scene.
bare=$(mktemp -d)
trap 'rm -rf "$bare"' EXIT
assets=$(cd "$build/assets" && pwd)
for file in "$assets"/*; do
  case "$(basename "$file")" in
    *_animate.*) ;;
    *) ln -s "$file" "$bare/" ;;
  esac
done
shoot() { # scene, frames with the pack, frames of the word animation
  "$build/tools/screenshot" --scene "$1" --size 854x480 --out "$out" \
    --do "step $((30 + $2)); shot $1.png"
  MAHJONG_ASSET_PATH="$bare" "$build/tools/screenshot" --scene "$1" --size 854x480 --out "$out" \
    --do "step $((30 + $3)); shot $1-word.png"
}
shoot play-ting 36 36
shoot play-hu 75 33
shoot play-redouble 18 30
