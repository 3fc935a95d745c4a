#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
# Fails on any crash and on any sanitizer report, fatal or not. Per target, fuzz/NAME.dict
# is its dictionary and fuzz/NAME.options holds extra libFuzzer flags (one a line).
# FUZZ_BUILD_DIR moves the build; FUZZ_JOBS sets the build's parallelism and FUZZ_PARALLEL
# how many targets run at once (one a processor).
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
# Targets run side by side, one a processor (FUZZ_PARALLEL), each for its full time.
run_target() {
  local name=$1 corpus="$build/fuzz/corpus-$1" log="$build/fuzz/$1.log" seeds=() args=()
  mkdir -p "$corpus"
  fuzz_args "$name" "$seconds"
  [ -d "$here/fuzz/seeds/$name" ] && seeds=("$here/fuzz/seeds/$name")
  # New inputs go to the first directory, the build's corpus; the seeds stay as they are.
  (cd "$build/fuzz" && "./$name" "${args[@]}" "$corpus" "${seeds[@]}") 2>"$log"
}
check_target() {
  local name=$1 status=$2 log="$build/fuzz/$1.log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $name failed (status $status)" >&2
    tail -n 60 "$log"
    return 1
  fi
  if grep -qE "runtime error:|ERROR: [A-Za-z]+Sanitizer|WARNING: [A-Za-z]+Sanitizer" "$log"; then
    grep -E -A20 "runtime error:|Sanitizer" "$log" | head -n 60
    echo "fuzz: $name: sanitizer report" >&2
    return 1
  fi
  echo "fuzz: $name for ${seconds}s"
  grep -E "^stat::number_of_executed_units|^Done|cov: " "$log" | tail -n 2 || true
}
parallel=${FUZZ_PARALLEL:-$(nproc)}
failed=0
names=()
pids=()
finish_oldest() {
  local status=0
  wait "${pids[0]}" || status=$?
  check_target "${names[0]}" "$status" || failed=1
  names=("${names[@]:1}")
  pids=("${pids[@]:1}")
}
for name in "${targets[@]}"; do
  [ ${#pids[@]} -ge "$parallel" ] && finish_oldest
  run_target "$name" &
  names+=("$name")
  pids+=($!)
done
while [ ${#pids[@]} -gt 0 ]; do
  finish_oldest
done
exit "$failed"
