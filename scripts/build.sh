#!/usr/bin/env bash
# Configures (the first time only) and builds the project in build/, after
# installing what it needs. Later runs leave the configuring to the build,
# which reruns CMake itself when a CMake file or a globbed folder changed, so
# that a build with nothing changed does nothing.
#
#   bash scripts/build.sh [TARGET...]
#
# Without targets everything is built (the program, the tests, the tools and
# the benchmarks); with targets only those and what they need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
