#!/usr/bin/env bash
# Times the desktop program from process start to its first painted main window, and its
# resident memory at that moment, over repeated runs; prints the medians. A bare Qt main
# window (k7t_gui_baseline) runs in turn with it, so a loaded machine can still be read.
# Goals: under 150 ms to first paint, under 60 MB resident.
#   bench/gui_start.sh [BUILD_DIR] [RUNS]
# Runs on the X server in DISPLAY, or on a virtual one (xvfb-run) when there is none.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-20}
gui=$build/app/pr-k7t
baseline=$build/bench/k7t_gui_baseline
[ -x "$gui" ] || { echo "no $gui: build the program first" >&2; exit 1; }
[ -x "$baseline" ] || { echo "no $baseline: build the target k7t_gui_baseline" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] && [ -z "${K7T_BENCH_INNER:-}" ]; then
  exec env K7T_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime K7T_NO_SOUND=1

for _ in 1 2 3; do
  K7T_BENCH_LAUNCH_NS=$(date +%s%N) "$gui" >/dev/null
  K7T_BENCH_LAUNCH_NS=$(date +%s%N) "$baseline" >/dev/null
done
: >"$work/pr-k7t"
: >"$work/baseline"
for _ in $(seq "$runs"); do
  K7T_BENCH_LAUNCH_NS=$(date +%s%N) "$gui" >>"$work/pr-k7t"
  K7T_BENCH_LAUNCH_NS=$(date +%s%N) "$baseline" >>"$work/baseline"
done
python3 - "$work/pr-k7t" "$work/baseline" <<'PY'
import statistics, sys
def load(path):
    rows = [dict(kv.split("=") for kv in line.split()) for line in open(path) if line.strip()]
    return sorted(float(r["first-paint-ms"]) for r in rows), [float(r["rss-kb"]) / 1024 for r in rows]
for name, path in (("pr-k7t", sys.argv[1]), ("bare Qt window", sys.argv[2])):
    t, m = load(path)
    print("%-15s runs %d  first paint: min %.1f ms  median %.1f ms  max %.1f ms   resident: median %.1f MB"
          % (name, len(t), t[0], statistics.median(t), t[-1], statistics.median(m)))
PY
