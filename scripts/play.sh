#!/usr/bin/env bash
# Builds the game (the program, its libraries and its assets, none of the
# tests, tools or benchmarks) and starts it in a window.
#
#   bash scripts/play.sh [--with-fakes] [options of the game...]
#
# With --with-fakes the fake back office and game server of tests/peers run
# on loopback for as long as the game does (scripts/with-fakes.sh), so that
# the login, the profile, the shop and a table with a robot opponent can be
# tried on one machine. Without it the game uses the shipped deployment file
# (127.0.0.1); with no server there it still starts, and single-player play
# needs none.
set -euo pipefail
cd "$(dirname "$0")/.."
with_fakes=0
game_arguments=()
for argument in "$@"; do
  if [ "$argument" = "--with-fakes" ]; then
    with_fakes=1
  else
    game_arguments+=("$argument")
  fi
done
bash scripts/build.sh mahjong assets
if [ "$with_fakes" = 1 ]; then
  exec bash scripts/with-fakes.sh build/shell/mahjong "${game_arguments[@]}"
fi
exec build/shell/mahjong "${game_arguments[@]}"
