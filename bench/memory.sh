#!/usr/bin/env bash
# Resident memory of the desktop program against its target of 150 MB.
#
#   bash bench/memory.sh [--frames N] [--runs R] [--no-play] [BUILD...]
#
# Starts BUILD/shell/mahjong offscreen (SDL's offscreen video driver, Mesa's
# llvmpipe rasteriser under the GLES2 renderer, the silent sound device), lets
# it run N frames (600 by default, ten seconds at 60 a second) on what the
# program shows first (the launch screen and the screens it leads to when no
# server answers), and samples VmHWM and VmRSS of /proc/PID/status every
# 20 ms while it runs. Prints the peak (the high-water mark) and the final
# resident size (the largest VmRSS of the run's last second, so that the
# program's own teardown does not count) of every run, in MB of 2^20 bytes.
#
# A second run plays: the same launch through BUILD/tools/screenshot (the
# program's own launch, every stepped frame drawn by the same renderer, the
# clock stepped without waiting), the lobby that follows when no server
# answers, then by scripted touches the network guide's "挑战单机" to the
# single-player table, the first visit's notice, "开   始", and turns of
# discarding the drawn tile and passing on every claim until the hand has been
# settled and the next ones go on (hands are dealt at random, so figures move
# a little from run to run). --no-play leaves it out.
#
# Each BUILD is a build folder holding shell/mahjong, tools/screenshot and
# their built assets, a relative path taken from the current folder; several
# folders are run in turn, R times over (A B A B ...), so that builds of two
# commits compare in one run. Without one the script configures build-rel/
# as a Release build (with ccache when there is one), builds the program, the
# tool and the assets there and measures them.
set -euo pipefail

frames=600
runs=1
play=1
# Each BUILD as given, for the table, and as an absolute path resolved
# before the script moves to the repository root, so that a relative one
# names a folder below the one the script was started in.
labels=()
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --no-play) play=0; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) labels+=("$1"); builds+=("$(realpath -m -- "$1")"); shift ;;
  esac
done
target_kb=$((150 * 1024))
cd "$(dirname "$0")/.."

if [ ${#builds[@]} -eq 0 ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f build-rel/build.ninja ]; then
    cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
  fi
  cmake --build build-rel -j "${JOBS:-4}" --target mahjong screenshot assets >/dev/null
  labels=(build-rel)
  builds=("$PWD/build-rel")
fi
for i in "${!builds[@]}"; do
  for program in shell/mahjong tools/screenshot; do
    if [ "$program" = tools/screenshot ] && [ "$play" = 0 ]; then continue; fi
    if [ ! -x "${builds[i]}/$program" ]; then
      echo "memory.sh: ${labels[i]}/$program is not built" >&2
      exit 2
    fi
  done
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The GL driver loaded by the process, read from its mappings.
driver_of() {
  local maps="/proc/$1/maps"
  if grep -q 'libLLVM' "$maps" 2>/dev/null && grep -q 'swrast_dri\|libgallium' "$maps"; then
    echo llvmpipe
  elif grep -q '_dri\.so\|libgallium' "$maps" 2>/dev/null; then
    grep -o '[a-z0-9_]*_dri\.so\|libgallium[^ ]*' "$maps" | head -1
  else
    echo unknown
  fi
}

kb_of() {
  awk -v key="$1:" '$1 == key { print $2 }' "$2" 2>/dev/null || true
}

mb() {
  awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'
}

# The touches of the played run, in design points of the 854 x 480 area:
# the network guide's "挑战单机", the table's first-visit notice, its start
# button, then turns of the drawn tile (the hand's last place) and the claim
# bar's pass button.
play_script() {
  echo "step $frames"
  echo "tap 551 118"
  echo "step 120"
  echo "tap 391 216"
  echo "step 60"
  echo "tap 391 215"
  echo "step 400"
  for _ in $(seq 1 40); do
    echo "tap 797 105"
    echo "step 60"
    echo "tap 776 173"
    echo "step 60"
  done
}

# One run of a command of BUILD: prints "peak_kb final_kb driver".
measure() {
  local build="$1" writable="$scratch/writable.$RANDOM"
  shift
  mkdir -p "$writable"
  # No back office answers, whatever listens on the usual port.
  echo '{"back_office_address": "http://127.0.0.1:1"}' >"$scratch/deployment.json"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    GALLIUM_DRIVER=llvmpipe MAHJONG_WRITABLE_DIR="$writable" \
    MAHJONG_DEPLOYMENT="$scratch/deployment.json" "$@" >"$scratch/log" 2>&1 &
  local pid=$! peak=0 driver=unknown value
  : >"$scratch/rss"
  while kill -0 "$pid" 2>/dev/null; do
    if [ -r "/proc/$pid/status" ]; then
      cp "/proc/$pid/status" "$scratch/status" 2>/dev/null || true
      value="$(kb_of VmHWM "$scratch/status")"
      [ -n "$value" ] && [ "$value" -gt "$peak" ] && peak="$value"
      value="$(kb_of VmRSS "$scratch/status")"
      [ -n "$value" ] && [ "$value" -gt 0 ] && echo "$EPOCHREALTIME $value" >>"$scratch/rss"
      [ "$driver" = unknown ] && driver="$(driver_of "$pid")"
    fi
    sleep 0.02
  done
  local final
  final="$(awk '{ t[NR] = $1; v[NR] = $2 }
    END { m = 0; for (i = NR; i >= 1 && t[i] >= t[NR] - 1; --i) if (v[i] > m) m = v[i]; print m }' \
    "$scratch/rss")"
  if ! wait "$pid"; then
    echo "memory.sh: $1 failed; its output:" >&2
    cat "$scratch/log" >&2
    exit 1
  fi
  echo "$peak $final $driver"
}

printf '%-30s %-6s %4s %10s %10s %8s  %s\n' build road run "peak MB" "final MB" target driver
report() {
  local label="$1" road="$2" run="$3" result="$4" peak final driver verdict=under
  read -r peak final driver <<<"$result"
  [ "$peak" -ge "$target_kb" ] && verdict=OVER
  printf '%-30s %-6s %4d %10s %10s %8s  %s\n' "$label" "$road" "$run" "$(mb "$peak")" \
    "$(mb "$final")" "$verdict" "$driver"
}
play_script >"$scratch/play.txt"
for run in $(seq 1 "$runs"); do
  for i in "${!builds[@]}"; do
    result="$(measure "${builds[i]}" "${builds[i]}/shell/mahjong" --offscreen --frames "$frames")" ||
      exit 1
    report "${labels[i]}" start "$run" "$result"
    if [ "$play" = 1 ]; then
      result="$(measure "${builds[i]}" "${builds[i]}/tools/screenshot" --scene game \
        --size 854x480 --out "$scratch" --script "$scratch/play.txt")" || exit 1
      report "${labels[i]}" play "$run" "$result"
    fi
  done
done
echo "target: peak resident memory under 150 MB; start: $frames frames of the program," \
  "play: the lobby and single-player hands by touches"
