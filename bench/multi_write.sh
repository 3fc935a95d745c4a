#!/usr/bin/env bash
# Writes one file to N simulated transceivers at once (pr-k7t-cli write with N ports),
# each on its own pseudo-terminal paced at 9600 baud, against one single write, and
# reports the ratio of the wall times and the tool's own CPU per radio (the simulated
# transceivers run in processes of their own, so they do not count).
# Goals: ratio <= 1.05; CPU per radio < 2 % of a core.
# Usage: bench/multi_write.sh [N...]   (default: 8 32; BUILD_DIR: the build with
#        cli/pr-k7t-cli; VERIFY=1 reads every radio back after the write as well)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
cli=$build/cli/pr-k7t-cli
if [ ! -x "$cli" ]; then
  echo "multi_write: $cli missing; build first (scripts/build.sh)" >&2
  exit 1
fi
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(8 32)
verify=--no-verify
[ "${VERIFY:-0}" = 1 ] && verify=--verify

work=$(mktemp -d)
emulators=()
cleanup() {
  for pid in "${emulators[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TMPDIR=$work
"$cli" new -o "$work/fleet.zcf"

# Starts transceivers until there are $1; their devices in devices[].
devices=()
start_radios() {
  while [ ${#devices[@]} -lt "$1" ]; do
    local n=${#devices[@]}
    "$cli" emulate --paced >"$work/emulator$n.out" 2>/dev/null &
    emulators+=($!)
    local device=
    for _ in $(seq 1 200); do
      device=$(head -n 1 "$work/emulator$n.out" 2>/dev/null || true)
      [ -n "$device" ] && break
      sleep 0.05
    done
    if [ -z "$device" ]; then
      echo "multi_write: an emulator did not start" >&2
      exit 1
    fi
    devices+=("$device")
  done
}

# One write to the first $1 radios; prints "status wall_s cpu_s" (the tool's user + system
# time, all its threads).
timed_write() {
  local ports=()
  for device in "${devices[@]:0:$1}"; do ports+=(--port "$device"); done
  local TIMEFORMAT='%R %U %S' measured wall user sys
  echo 0 >"$work/status"
  measured=$({ time "$cli" write --yes --quiet "$verify" "${ports[@]}" "$work/fleet.zcf" \
    >"$work/out.txt" 2>"$work/err.txt" || echo $? >"$work/status"; } 2>&1)
  read -r wall user sys <<<"$measured"
  echo "$(cat "$work/status") $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')"
}

start_radios 1
read -r status1 wall1 cpu1 < <(timed_write 1)
if [ "$status1" != 0 ]; then
  echo "multi_write: the single write failed ($status1)" >&2
  cat "$work/err.txt" >&2
  exit 1
fi
printf '%-6s %6s %8s %8s %7s %9s %12s\n' radios result wall_s single_s ratio cpu_s "cpu/radio"
printf '%-6s %6s %8.2f %8.2f %7.3f %9.3f %11.2f%%\n' 1 "$status1" "$wall1" "$wall1" 1 "$cpu1" \
  "$(awk -v c="$cpu1" -v w="$wall1" 'BEGIN { print c / w * 100 }')"
goals=0
for n in "${counts[@]}"; do
  start_radios "$n"
  read -r status wall cpu < <(timed_write "$n")
  line=$(awk -v n="$n" -v st="$status" -v w="$wall" -v w1="$wall1" -v c="$cpu" 'BEGIN {
      ratio = w / w1; per = c / w / n * 100
      printf "%-6s %6s %8.2f %8.2f %7.3f %9.3f %11.2f%%", n, st, w, w1, ratio, c, per
      exit !(st == 0 && ratio <= 1.05 && per < 2)
    }') || goals=1
  echo "$line"
  [ "$status" != 0 ] && cut -f1,3 "$work/out.txt" | grep -v $'\t0$' | head -5 >&2
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
[ $goals -eq 0 ] && echo "multi_write: goals met" || echo "multi_write: goals missed" >&2
exit $goals
