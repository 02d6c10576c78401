#!/usr/bin/env bash
# Builds and runs every test: the test suites, the benchmarks once briefly,
# the ThreadSanitizer runs and a short run of every fuzz target.
# Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/build.sh

echo "== test suites"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

echo "== benchmarks (a short run each, to show they work)"
for bench in build/bench/bench_*; do
  [ -x "$bench" ] || continue
  "$bench" --benchmark_min_time=0.01 > /dev/null
  echo "ran $(basename "$bench")"
done

tsan_tests=$(grep -v '^$' build/tsan-tests.txt || true)
if [ -n "$tsan_tests" ]; then
  echo "== ThreadSanitizer"
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAHJONG_SANITIZE=thread \
    -DMAHJONG_BENCH=OFF > /dev/null
  # shellcheck disable=SC2086
  cmake --build build-tsan -j "$jobs" --target $tsan_tests
  for t in $tsan_tests; do
    (cd build-tsan/tests && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "./$t")
  done
fi

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAHJONG_FUZZ=ON > /dev/null
fuzz_targets=$(grep -v '^$' build-fuzz/fuzz-targets.txt || true)
if [ -n "$fuzz_targets" ]; then
  # shellcheck disable=SC2086
  cmake --build build-fuzz -j "$jobs" --target $fuzz_targets
  for f in $fuzz_targets; do
    corpus="$root/tests/fuzz/$f"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
    echo "fuzzing $f"
    "build-fuzz/tests/fuzz/$f" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 \
      -timeout=10 -rss_limit_mb=2048 "$work" 2>&1 | tail -n 2
    rm -rf "$work"
  done
fi

echo "== all tests passed"
