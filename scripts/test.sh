#!/usr/bin/env bash
# Builds and runs every test: the test suites, the benchmarks once briefly,
# the ThreadSanitizer runs, the suites again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target
# (FUZZ_SECONDS each, 10 by default).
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

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
asan_start=$(date +%s)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAHJONG_SANITIZE=address,undefined -DMAHJONG_BENCH=OFF > /dev/null
# The default target: the suites, and the programs, tools and assets the
# suites run and read (benchmarks and the JVM's tests are left out). The
# asset build's tools run sanitized too; leaks are the test run's business.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j "$jobs"
# These are checked without the leak check at exit. The windowed
# screenshot's program: a window's libraries keep memory of their own (the
# desktop bus's library among them) that the check would report, and its
# thread tracer can fail to walk the thread-local storage they leave behind.
# The shell test that deletes and makes again its GL context: on the CI
# machines the tracer crashes at exit after it every time, reading a range
# in the first pages of memory (never a leak report; the test itself
# passes). Both still run under both sanitizers.
no_leak_check="WindowScreenshotTest|ShellLauncherTest.LaterInitialisationsReloadAndComeToTheForeground"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
sanitized_suites() {
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_VERBOSE:+:verbosity=1:log_threads=1}" \
    ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 -E "$no_leak_check" "$@"
}
# A test that passed but whose leak check at exit was cut short by a crash of
# LeakSanitizer's own tracer has no verdict on leaks yet: those alone run
# once more. Any other failure fails the run.
if ! sanitized_suites; then
  crashed=$(python3 scripts/leak-check-crashes.py build-asan) || exit 1
  echo "== the leak check's tracer crashed after these passed; once more:"
  echo "$crashed"
  LSAN_VERBOSE=1 sanitized_suites --rerun-failed
fi
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
  ctest --test-dir build-asan --output-on-failure --timeout 600 -R "$no_leak_check"
echo "sanitizer run took $(( $(date +%s) - asan_start )) s"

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
    python3 "$root/tests/fuzz/large_seeds.py" "$f" "$work"
    max_len=$(awk -v target="$f" '$1 == target { print $2 }' build-fuzz/fuzz-max-lengths.txt)
    echo "fuzzing $f (inputs up to ${max_len:-4096} bytes)"
    "build-fuzz/tests/fuzz/$f" -max_total_time="${FUZZ_SECONDS:-10}" -print_final_stats=0 \
      -timeout=10 -rss_limit_mb=2048 -max_len="${max_len:-4096}" "$work" 2>&1 | tail -n 2
    rm -rf "$work"
  done
fi

echo "== all tests passed"
