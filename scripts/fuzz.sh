#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
# Fails on any crash and on any sanitizer report, fatal or not. Per target, fuzz/NAME.dict
# is its dictionary and fuzz/NAME.options holds extra libFuzzer flags (one a line).
# FUZZ_BUILD_DIR moves the build; FUZZ_JOBS sets the build's parallelism.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/fuzz-args.sh"
. "$here/scripts/ccache.sh"
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
CXX=clang++-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DK7T_FUZZ=ON -DK7T_BUILD_QT=OFF -DK7T_BUILD_TESTS=OFF -DK7T_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}"

# Every finding ends the run with a report, whatever the code was compiled with.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}

shopt -s nullglob
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi
for name in "${targets[@]}"; do
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  fuzz_args "$name" "$seconds"
  seeds=()
  [ -d "$here/fuzz/seeds/$name" ] && seeds=("$here/fuzz/seeds/$name")
  log="$build/fuzz/$name.log"
  echo "fuzz: $name for ${seconds}s"
  # New inputs go to the first directory, the build's corpus; the seeds stay as they are.
  (cd "$build/fuzz" && "./$name" "${args[@]}" "$corpus" "${seeds[@]}") 2>"$log" || {
    tail -n 60 "$log"
    exit 1
  }
  if grep -qE "runtime error:|ERROR: [A-Za-z]+Sanitizer|WARNING: [A-Za-z]+Sanitizer" "$log"; then
    grep -E -A20 "runtime error:|Sanitizer" "$log" | head -n 60
    echo "fuzz: $name: sanitizer report" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done|cov: " "$log" | tail -n 2 || true
done
