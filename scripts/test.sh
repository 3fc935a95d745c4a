#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, a sanitizer
# build of the core tests, and a short fuzzing run of the input parsers.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

scripts/install-deps.sh --test

echo "== formatting"
scripts/check-format.sh

echo "== build and test (RelWithDebInfo)"
BUILD_DIR=$here/build scripts/build.sh -DK7T_WERROR=ON -DK7T_BUILD_TESTS=ON -DK7T_BUILD_BENCH=ON -DK7T_BUILD_QT=ON
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300

echo "== Debian package: made from that build, lintian, installed, run, removed"
BUILD_DIR=$here/build scripts/package-test.sh

echo "== build and test with AddressSanitizer and UBSan"
BUILD_DIR=$here/build-asan BUILD_TYPE=Debug scripts/build.sh -DK7T_SANITIZE=ON -DK7T_BUILD_TESTS=ON -DK7T_BUILD_QT=OFF -DK7T_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600

if [ -x scripts/fuzz.sh ]; then
  echo "== bounded fuzzing"
  scripts/fuzz.sh "${FUZZ_SECONDS:-40}"
fi
