#!/usr/bin/env bash
# Times `pr-k7t-cli get FILE PATH` end to end (process start, settings, document, file,
# lookup, output) over repeated runs and prints the median. Goal: under 20 ms.
#   bench/cli_get.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-50}
cli=$build/cli/pr-k7t-cli
[ -x "$cli" ] || { echo "no $cli: build with -DK7T_BUILD_QT=ON first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
file=$work/radio.zcf
"$cli" new -o "$file"
path=CH.USA.CH12.SKIP
"$cli" get "$file" "$path" >/dev/null

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 5 --runs "$runs" --export-json "$work/h.json" "$cli get $file $path" >&2
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("median %.2f ms" % (r["median"]*1000))' "$work/h.json"
  exit 0
fi

# No hyperfine: a loop of single runs, each timed with the shell's clock in nanoseconds.
times=()
for _ in $(seq 5); do "$cli" get "$file" "$path" >/dev/null; done
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$cli" get "$file" "$path" >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END {
  m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
  printf "runs %d  min %.2f ms  median %.2f ms  max %.2f ms\n", NR, a[1] / 1000, m / 1000, a[NR] / 1000 }'
