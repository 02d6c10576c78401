#!/usr/bin/env bash
# Compares the speed of two versions of the code with the same benchmarks.
#
#   bash bench/compare.sh [options] BASE [FILTER]
#
# Builds the benchmark program at commit BASE and at the working tree (or at
# commit --head REF), each in a folder of its own under build-compare/
# (Release, ccache when present), then runs the two builds in turn, A B A B,
# with the same filter and minimum time, and prints for every benchmark the
# figures of both sides and base/head (above 1: the head is faster). Each
# side's figure is its best over the runs: a busy machine only ever adds time.
#
# Both sides run the benchmark sources of the working tree: bench/ and, of
# tests/support, the hand driver (HandDriver.h) and the builders
# (GameTestSupport.h, TableBuilder.h) are copied into the BASE checkout before
# it is built, since the benchmarks use only the public surface of the code.
# Checkouts are unpacked with git archive into build-compare/NAME/src and
# built in build-compare/NAME/build (NAME: base, head); the working tree is
# only read, and no git worktree is made.
#
# Options:
#   --head REF        build commit REF as the second side, not the working tree
#   --program NAME    the benchmark program to build and run (bench_game)
#   --min-time SEC    the benchmarks' minimum time (0.2)
#   --rounds N        how many times each side runs, in turn (3)
#   --jobs N          build jobs (4)
set -euo pipefail

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit "${1:-0}"
}

head_ref=""
program="bench_game"
min_time="0.2"
rounds=3
jobs=4
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --head) head_ref="${2:?--head needs a commit}"; shift 2 ;;
    --program) program="${2:?--program needs a name}"; shift 2 ;;
    --min-time) min_time="${2:?--min-time needs seconds}"; shift 2 ;;
    --rounds) rounds="${2:?--rounds needs a count}"; shift 2 ;;
    --jobs) jobs="${2:?--jobs needs a count}"; shift 2 ;;
    -h|--help) usage 0 ;;
    -*) echo "compare.sh: unknown option $1" >&2; usage 2 >&2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && [ ${#positional[@]} -le 2 ] || usage 2 >&2
base_ref="${positional[0]}"
filter="${positional[1]:-.}"
case "$program" in
  bench_*) ;;
  *) echo "compare.sh: the program must be one of build/bench/bench_*" >&2; exit 2 ;;
esac
case "$rounds" in
  '' | *[!0-9]* | 0) echo "compare.sh: --rounds needs a positive count" >&2; exit 2 ;;
esac

root="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
work="$root/build-compare"
mkdir -p "$work"

resolve() {
  git -C "$root" rev-parse --verify --quiet "$1^{commit}" || {
    echo "compare.sh: $1 is no commit" >&2
    exit 2
  }
}

# Copies a file only when its content differs, so that an unchanged source
# keeps its time stamp and is not rebuilt.
sync_file() {
  if ! cmp -s "$1" "$2"; then
    mkdir -p "$(dirname "$2")"
    cp "$1" "$2"
  fi
}

# The benchmark sources of the working tree, into a checkout.
sync_bench_sources() {
  local checkout="$1" file
  while IFS= read -r -d '' file; do
    sync_file "$root/$file" "$checkout/$file"
  done < <(cd "$root" && find bench -type f ! -name '*.pyc' -print0 &&
             find tests/support -maxdepth 1 \( -name 'HandDriver.*' -o -name GameTestSupport.h -o -name TableBuilder.h \) -print0)
  # Benchmark sources the working tree no longer has would join the program.
  while IFS= read -r -d '' file; do
    [ -e "$root/$file" ] || rm -f "$checkout/$file"
  done < <(cd "$checkout" && find bench -type f -print0)
}

# Unpacks a commit into build-compare/NAME/src (again only when the commit
# changed; the files get the time of unpacking, so that the build notices).
checkout() {
  local name="$1" commit="$2"
  local source="$work/$name/src"
  if [ "$(cat "$work/$name/commit" 2>/dev/null)" != "$commit" ]; then
    rm -rf "$source" "$work/$name/commit"
    mkdir -p "$source"
    git -C "$root" archive "$commit" | tar -x -m -C "$source"
    echo "$commit" > "$work/$name/commit"
  fi
  sync_bench_sources "$source"
}

# Builds the program from `source` in `folder`. With ccache, paths below the
# repository are hashed relative to the build folder, so that two checkouts
# laid out alike (NAME/src beside NAME/build) share the cache.
build() {
  local source="$1" folder="$2"
  local launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
  fi
  mkdir -p "$folder"
  # A folder configured for another source tree starts again.
  if [ -f "$folder/CMakeCache.txt" ] &&
     ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source" "$folder/CMakeCache.txt"; then
    rm -rf "$folder"
  fi
  if [ ! -f "$folder/build.ninja" ]; then
    cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DMAHJONG_TESTS=OFF -DMAHJONG_BENCH=ON "${launcher[@]}" > "$folder.configure.log" 2>&1 || {
      echo "compare.sh: configuring $folder failed, see $folder.configure.log" >&2
      exit 1
    }
  fi
  cmake --build "$folder" -j "$jobs" --target "$program" > "$folder.build.log" 2>&1 || {
    echo "compare.sh: building $program in $folder failed, see $folder.build.log" >&2
    exit 1
  }
}

base_commit="$(resolve "$base_ref")"
echo "== base: $base_ref ($(git -C "$root" log -1 --format='%h %s' "$base_commit"))"
checkout base "$base_commit"
build "$work/base/src" "$work/base/build"
if [ -n "$head_ref" ]; then
  head_commit="$(resolve "$head_ref")"
  echo "== head: $head_ref ($(git -C "$root" log -1 --format='%h %s' "$head_commit"))"
  checkout head "$head_commit"
  head_source="$work/head/src"
  head_label="$head_ref"
else
  echo "== head: the working tree"
  head_source="$root"
  head_label="working tree"
fi
build "$head_source" "$work/head/build"

results="$work/results"
rm -rf "$results"
mkdir -p "$results"
for round in $(seq 1 "$rounds"); do
  for side in base head; do
    echo "== round $round: $side"
    (cd "$work/$side/build/bench" &&
      "./$program" --benchmark_filter="$filter" --benchmark_min_time="$min_time" \
        --benchmark_out="$results/$side-$round.json" --benchmark_out_format=json \
        > /dev/null 2>> "$results/$side.stderr") || {
      echo "compare.sh: $program of the $side side failed, see $results/$side.stderr" >&2
      exit 1
    }
  done
done

python3 - "$results" "$rounds" "$base_ref" "$head_label" <<'EOF'
import json
import sys

results, rounds, base_label, head_label = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def figures(entry):
    """The figures of one benchmark run, in nanoseconds, in display order."""
    found = {"time": entry["real_time"] * TO_NS[entry.get("time_unit", "ns")]}
    for key, value in entry.items():
        if key == "per_hand":
            found[key] = value * 1e9  # seconds per hand
        elif key.endswith("_us"):
            found[key] = value * 1e3
    return found


def load(side):
    runs = {}
    order = []
    for round in range(1, rounds + 1):
        with open(f"{results}/{side}-{round}.json", encoding="utf-8") as stream:
            report = json.load(stream)
        for entry in report.get("benchmarks", []):
            if entry.get("run_type", "iteration") != "iteration":
                continue
            name = entry["name"]
            if name not in runs:
                runs[name] = []
                order.append(name)
            runs[name].append(entry)
    return order, runs


def shown(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def combined(entries):
    """Each figure's best (lowest) over the rounds, or the error of a failed run."""
    for entry in entries:
        if entry.get("error_occurred"):
            return None, entry.get("error_message", "failed")
    merged = {}
    for entry in entries:
        for key, value in figures(entry).items():
            merged.setdefault(key, []).append(value)
    positions = {entry.get("positions") for entry in entries}
    return ({key: min(values) for key, values in merged.items()}, positions), None


base_order, base_runs = load("base")
head_order, head_runs = load("head")
names = base_order + [name for name in head_order if name not in base_runs]
width = max([len(name) for name in names] + [9])
print()
print(f"base: {base_label}   head: {head_label}   ({rounds} runs each, in turn; the best of each side's runs)")
print(f"{'benchmark':<{width}}  {'figure':<12} {'base':>10} {'head':>10} {'base/head':>9}")
warnings = []
for name in names:
    sides = []
    for runs in (base_runs, head_runs):
        if name not in runs:
            sides.append((None, "absent"))
        else:
            sides.append(combined(runs[name]))
    (base, base_error), (head, head_error) = sides
    if base_error or head_error:
        print(f"{name:<{width}}  {'':<12} {base_error or 'ok':>10} {head_error or 'ok':>10}")
        continue
    (base_figures, base_positions), (head_figures, head_positions) = base, head
    if base_positions != head_positions:
        warnings.append(f"{name}: the sides timed {sorted(map(str, base_positions))} and "
                        f"{sorted(map(str, head_positions))} positions; the results differ")
    label = name
    for key, base_value in base_figures.items():
        if key not in head_figures:
            continue
        head_value = head_figures[key]
        ratio = f"{base_value / head_value:.2f}x" if head_value > 0 else "-"
        print(f"{label:<{width}}  {key:<12} {shown(base_value):>10} {shown(head_value):>10} {ratio:>9}")
        label = ""
for warning in warnings:
    print("Warning: " + warning)
EOF
