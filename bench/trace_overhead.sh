#!/usr/bin/env bash
# A traced clone read against an untraced one: full reads (256 lines) from the simulated
# transceiver paced at 9600 baud, in turns, in a process of their own. The trace only
# appends to memory while bytes arrive, so the two must take the same time.
# Goal: the traced read's median wall time within 1 % of the untraced one's.
# Usage: bench/trace_overhead.sh [ROUNDS]   (default 3; BUILD_DIR: the build with
# emulator/k7t_clone_bench). Run it on a quiet machine: the line is paced, the load is not.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
rounds=${1:-3}
driver=$build/emulator/k7t_clone_bench
if [ ! -x "$driver" ]; then
  echo "trace_overhead: $driver missing; build first (scripts/build.sh)" >&2
  exit 1
fi

work=$(mktemp -d)
emulator=
cleanup() {
  [ -n "$emulator" ] && kill "$emulator" 2>/dev/null && wait "$emulator" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$driver" emulate --paced >"$work/emulator.out" &
emulator=$!
device=
for _ in $(seq 1 200); do
  device=$(head -n 1 "$work/emulator.out" 2>/dev/null || true)
  [ -n "$device" ] && break
  sleep 0.05
done
if [ -z "$device" ]; then
  echo "trace_overhead: the emulator did not start" >&2
  exit 1
fi

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 1 "$rounds"); do
  for job in read read-traced; do
    line=$("$driver" "$job" "$device" "$work/staging.zcf") || { echo "trace_overhead: $job failed: $line" >&2; exit 1; }
    echo "round $round $line"
    echo "$line" >>"$work/results"
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

awk '
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    if ($1 == "read") { plain[++p] = v["wall_ms"]; plainCpu[p] = v["cpu_ms"] }
    else { traced[++t] = v["wall_ms"]; tracedCpu[t] = v["cpu_ms"]; bytes = v["trace_bytes"] }
  }
  END {
    mp = median(plain, p); mt = median(traced, t)
    off = (mt - mp) / mp * 100
    printf "untraced median %.1f ms (cpu %.1f ms), traced median %.1f ms (cpu %.1f ms), %+.2f %%, trace %d bytes\n", mp, median(plainCpu, p), mt, median(tracedCpu, t), off, bytes
    if (off > 1 || off < -1) { print "trace_overhead: goal missed" > "/dev/stderr"; exit 1 }
    print "trace_overhead: goal met"
  }' "$work/results"
