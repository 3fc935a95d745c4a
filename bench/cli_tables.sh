#!/usr/bin/env bash
# Times whole runs of `pr-k7t-cli diff A B` (two rich images) and of `pr-k7t-cli import
# FILE --list USA CSV` (a full 256-row list with edits), process start included.
# Goal: each under 20 ms (median). `check` of the same file runs beside them as the
# floor that every command pays (process start, settings, document, file).
#   bench/cli_tables.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-50}
cli=$build/cli/pr-k7t-cli
[ -x "$cli" ] || { echo "no $cli: build with -DK7T_BUILD_QT=ON" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
"$cli" new --variant USA -o "$work/a.zcf"
"$cli" new --variant HOLLAND -o "$work/b.zcf"
"$cli" set "$work/b.zcf" CHCOMMENT.CH32=HAIL COMMON.NORMAL.Beep=ON FREECH.CH2.RXFREQ=157.0 >/dev/null 2>&1
# A full list with an edit in every tenth row's comment, imported into a fresh copy.
"$cli" dump "$work/a.zcf" --list USA --csv |
  awk -F, 'NR > 1 && NR % 10 == 0 && $3 != "---" { $7 = "EDIT " NR } { print }' OFS=, >"$work/usa.csv"

time_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }

for _ in $(seq 3); do "$cli" diff "$work/a.zcf" "$work/b.zcf" >/dev/null || true; done
: >"$work/diff" >"$work/import" >"$work/check"
for _ in $(seq "$runs"); do
  time_us "$cli" check "$work/a.zcf" >>"$work/check"
  time_us "$cli" diff "$work/a.zcf" "$work/b.zcf" --bytes >>"$work/diff"
  cp "$work/a.zcf" "$work/t.zcf"
  time_us "$cli" import "$work/t.zcf" --list USA "$work/usa.csv" >>"$work/import"
done
"$cli" import "$work/t.zcf" --list USA "$work/usa.csv" >/dev/null
status=0
printf '%-7s median %6d us over %d runs\n' check "$(median "$work/check")" "$runs"
for what in diff import; do
  us=$(median "$work/$what")
  verdict=ok
  [ "$us" -lt 20000 ] || { verdict="over 20 ms"; status=1; }
  printf '%-7s median %6d us over %d runs: %s\n' "$what" "$us" "$runs" "$verdict"
done
exit $status
