#!/bin/sh
# Pictures of the lobby: as it opens, with the column out, with each daily
# popup, and the opening picture beside the look it was drawn after
# (lobby-vs-look.png), offscreen at 854 x 480.
#   tools/screenshot/lobby.sh [BUILD_FOLDER] [OUT_FOLDER] [LOOK_PICTURE]
# The look is looked for in the shared folder beside the checkout (or beside
# the folder of worktrees) unless given.
set -e
build=${1:-build}
out=${2:-$build/screenshots/lobby}
root=$(cd "$(dirname "$0")/../.." && pwd)
look=${3:-}
for candidate in "$root/../shared/look/lobby.png" "$root/../../shared/look/lobby.png"; do
  if [ -z "$look" ] && [ -f "$candidate" ]; then look=$candidate; fi
done
mkdir -p "$out"
shot() {
  "$build/tools/screenshot" --scene "$1" --size 854x480 --out "$out" --do "$2" > /dev/null
}
shot lobby "step 40; shot lobby.png"
shot lobby "step 30; tap 799 438; step 40; shot lobby-column.png"
shot lobby "step 30; tap 799 438; step 400; shot lobby-column-folded.png"
shot lobby-sign-in "step 40; shot lobby-sign-in.png"
shot lobby-tasks "step 40; shot lobby-tasks.png"
shot lobby-offer "step 40; shot lobby-offer.png"
if [ -n "$look" ] && [ -f "$look" ]; then
  picture() { printf 'data:image/png;base64,%s' "$(base64 -w0 "$1")"; }
  cat > "$out/lobby-vs-look.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="1718" height="480" viewBox="0 0 1718 480">
<rect width="1718" height="480" fill="#000"/>
<image width="854" height="480" href="$(picture "$out/lobby.png")"/>
<image x="864" width="854" height="480" preserveAspectRatio="none" href="$(picture "$look")"/>
</svg>
SVG
  rsvg-convert -f png -o "$out/lobby-vs-look.png" "$out/lobby-vs-look.svg"
  rm "$out/lobby-vs-look.svg"
fi
echo "pictures in $out"
