#!/usr/bin/env bash
# Times a full clone read (256 lines) and a full write (240 lines) against the simulated
# transceiver paced at 9600 baud, in its own process so that only our side's CPU counts.
# Compares the wall time with the wire time (bytes on the shared line at 960 bytes/s) plus
# the fixed waits of the exchange, and reports the process CPU time.
# Goals: wall within 5 % of wire + waits; CPU below 5 % of wall.
# Usage: bench/clone_speed.sh   (BUILD_DIR: the build with emulator/k7t_clone_bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
driver=$build/emulator/k7t_clone_bench
if [ ! -x "$driver" ]; then
  echo "clone_speed: $driver missing; build first (scripts/build.sh)" >&2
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
  echo "clone_speed: the emulator did not start" >&2
  exit 1
fi

status=0
printf '%-6s %6s %9s %9s %9s %8s %8s %7s\n' job result wire_ms waits_ms wall_ms "wall/exp" cpu_ms cpu%
for job in read write; do
  line=$("$driver" "$job" "$device" "$work/staging.zcf") || true
  # read result=0 wall_ms=13205 cpu_ms=190.1 line_bytes=11801 waits_ms=900
  echo "$line" | awk -v job="$job" '
    {
      for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
      wire = v["line_bytes"] / 960 * 1000
      expected = wire + v["waits_ms"]
      off = (v["wall_ms"] - expected) / expected * 100
      cpu = v["cpu_ms"] / v["wall_ms"] * 100
      printf "%-6s %6d %9.0f %9d %9d %+7.1f%% %8.1f %6.2f%%\n", job, v["result"], wire, v["waits_ms"], v["wall_ms"], off, v["cpu_ms"], cpu
      bad = v["result"] != 0 || off > 5 || off < -5 || cpu >= 5
      exit bad
    }' || status=1
done
[ $status -eq 0 ] && echo "clone_speed: goals met" || echo "clone_speed: goals missed" >&2
exit $status
