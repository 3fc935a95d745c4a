#!/usr/bin/env bash
# Executions a second of the libFuzzer targets, each run RUNS times for SECONDS from its
# seeds alone (a fresh corpus each time, so that runs compare), with the load average
# beside each figure. Goal for the deep targets (fuzz_document, fuzz_list_import,
# fuzz_clone_commands): at least 1,000. Build the targets first (scripts/fuzz.sh 0).
#   bench/fuzz_rate.sh [BUILD_DIR] [SECONDS] [RUNS] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/fuzz-args.sh"
build=$(realpath -m "${1:-$here/build-fuzz}")
seconds=${2:-30}
runs=${3:-3}
shift $(( $# < 3 ? $# : 3 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_document fuzz_list_import fuzz_clone_commands)

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${targets[@]}"; do
  program=$build/fuzz/$name
  [ -x "$program" ] || { echo "no $program: build with scripts/fuzz.sh" >&2; exit 1; }
  fuzz_args "$name" "$seconds"
  for run in $(seq "$runs"); do
    rm -rf "$work/corpus" && mkdir "$work/corpus"
    (cd "$work" && "$program" "${args[@]}" corpus "$here/fuzz/seeds/$name") >"$work/log" 2>&1 || {
      tail -n 30 "$work/log" >&2
      exit 1
    }
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    printf '%-22s run %d: %6s exec/s  (load %s)\n' "$name" "$run" "$rate" "$(cut -d' ' -f1-3 /proc/loadavg)"
  done
done
