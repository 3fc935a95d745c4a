#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, the whole
# program again with AddressSanitizer and UBSan, and a short fuzzing run of the input
# parsers. Each stage reports how long it took; the figures close the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

timings=()
stage_name=
stage_start=$SECONDS
run_start=$SECONDS
end_stage() {
  [ -n "$stage_name" ] && timings+=("$(printf '%6ds  %s' $((SECONDS - stage_start)) "$stage_name")")
  stage_name=
}
stage() {
  end_stage
  stage_name=$1
  stage_start=$SECONDS
  echo "== $1"
}
report() {
  local status=$?
  end_stage
  echo "== time per stage"
  printf '%s\n' "${timings[@]}"
  printf '%6ds  whole run (status %d)\n' $((SECONDS - run_start)) "$status"
}
trap report EXIT

stage "dependencies"
scripts/install-deps.sh --test

stage "formatting and includes"
scripts/check-format.sh
scripts/check-includes.py

stage "translation catalogues"
scripts/check-translations.sh

stage "build (RelWithDebInfo)"
BUILD_DIR=$here/build scripts/build.sh -DK7T_WERROR=ON -DK7T_BUILD_TESTS=ON -DK7T_BUILD_BENCH=ON -DK7T_BUILD_QT=ON
# Most tests wait on timers and the simulated radio, not on a processor: three times as many
# as there are processors run at once (twice as many under the sanitizers, which cost
# processor time).
jobs=$(( $(nproc) * 3 ))
asan_jobs=$(( $(nproc) * 2 ))
stage "tests (RelWithDebInfo)"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
# The same tests in a home the program has been used in (settings, recent files,
# backups, a stale lock and socket): a test that passes only in an empty home fails here.
stage "tests again, in a used home"
tests/make-profile.sh "$here/build/test-profile" "$here/build/cli/pr-k7t-cli" >/dev/null
K7T_TEST_PROFILE=$here/build/test-profile ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

stage "Debian package: made from that build, lintian, installed, run, removed"
BUILD_DIR=$here/build scripts/package-test.sh

# Every target with the sanitizers, the Qt front ends included; benchmarks and the
# screenshot programs run nowhere here, so they are not built. Any report fails its test:
# UBSan stops at the first finding, LeakSanitizer at the exit of a leaking program. The
# suppressions name third-party libraries only.
stage "build with AddressSanitizer and UBSan (Debug)"
BUILD_DIR=$here/build-asan BUILD_TYPE=Debug scripts/build.sh -DK7T_WERROR=ON -DK7T_SANITIZE=ON \
  -DK7T_BUILD_TESTS=ON -DK7T_BUILD_QT=ON -DK7T_BUILD_BENCH=OFF -DK7T_BUILD_SCREENSHOTS=OFF
stage "tests with AddressSanitizer and UBSan"
# The first pass's test times tell ctest which tests to start first, so that no long test
# starts last and ends the run alone.
mkdir -p build-asan/Testing/Temporary
cp build/Testing/Temporary/CTestCostData.txt build-asan/Testing/Temporary/ 2>/dev/null || true
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$here/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$asan_jobs" --timeout 900

if [ -x scripts/fuzz.sh ]; then
  stage "bounded fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-40}"
fi
