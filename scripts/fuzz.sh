#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]   Fails on any crash or sanitizer report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
CXX=clang++-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DK7T_FUZZ=ON -DK7T_BUILD_QT=OFF -DK7T_BUILD_TESTS=OFF -DK7T_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
shopt -s nullglob
for source in "$here"/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$here/fuzz/seeds/$name" ] && seeds=("$here/fuzz/seeds/$name")
  echo "fuzz: $name for ${seconds}s"
  "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    "$corpus" "${seeds[@]}" 2>"$build/fuzz/$name.log" || { tail -n 60 "$build/fuzz/$name.log"; exit 1; }
  grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz/$name.log" || true
done
