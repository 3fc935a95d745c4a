#!/usr/bin/env bash
# Times `pr-k7t-cli get FILE PATH` end to end (process start, settings, document, file,
# lookup, output) side by side with a program that only starts QtCore, run in turns so
# that both see the same machine. Goal: get within 1.2 times the QtCore start.
#   bench/cli_get.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-100}
cli=$build/cli/pr-k7t-cli
qt=$build/bench/k7t_qtcore_start
for program in "$cli" "$qt"; do
  [ -x "$program" ] || { echo "no $program: build with -DK7T_BUILD_QT=ON -DK7T_BUILD_BENCH=ON" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
file=$work/radio.zcf
"$cli" new -o "$file"
path=CH.USA.16.SKIP
"$cli" get "$file" "$path" >/dev/null

# Microseconds of one run, from the shell's nanosecond clock.
time_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

for _ in $(seq 5); do "$cli" get "$file" "$path" >/dev/null; "$qt"; done
: >"$work/get" >"$work/qt"
for _ in $(seq "$runs"); do
  time_us "$cli" get "$file" "$path" >>"$work/get"
  time_us "$qt" >>"$work/qt"
done

median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
get_us=$(median "$work/get")
qt_us=$(median "$work/qt")
awk -v g="$get_us" -v q="$qt_us" -v n="$runs" 'BEGIN {
  printf "runs %d each, medians: get %.2f ms, QtCore start %.2f ms, ratio %.2f (goal 1.20)\n", n, g / 1000, q / 1000, g / q }'
