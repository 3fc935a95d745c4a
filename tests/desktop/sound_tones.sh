#!/usr/bin/env bash
# The signal tones through the sound module into a null output: a sound server of the
# test's own (in the wrapper's runtime folder) whose only sink is a null one, a recorder on
# that sink's monitor, and the tone test on a virtual X server. Passes only when the
# failure signal's 500 Hz tones reached the sink: the fallback, the desktop bell, never does.
#   sound_tones.sh TEST_PROGRAM WORK
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
# Run by hand, the test makes the folders that the test wrapper gives it.
if [ -z "${K7T_HERMETIC:-}" ]; then
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
fi
for tool in pulseaudio pactl parecord xvfb-run; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh --test)" >&2; exit 1; }
done
unset PULSE_SERVER PULSE_SINK K7T_NO_SOUND QT_QPA_PLATFORM

pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

# No configuration of the machine's: only the null sink and the local socket.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-module-loading \
  -L "module-null-sink sink_name=k7t_null rate=48000 channels=1" \
  -L "module-native-protocol-unix auth-anonymous=1" >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start" >&2; cat "$work/server.log" >&2; exit 1; }

parecord --latency-msec=20 --device=k7t_null.monitor --raw --format=s16le --rate=48000 --channels=1 "$work/heard.raw" &
pids+=($!)
sleep 0.5
# A desktop's short latency: the null sink's own default holds a stopped tone back unplayed.
PULSE_LATENCY_MSEC=30 xvfb-run -a -s "-screen 0 640x480x24" "$program" >"$work/test.log" 2>&1 || {
  cat "$work/test.log" >&2
  exit 1
}
# What the server still holds of the last tone reaches the monitor within its latency.
sleep 2

python3 - "$work/heard.raw" <<'PY'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
if sys.byteorder != "little":
    samples.byteswap()
window = 960  # 20 ms at 48 kHz
tone_windows = 0
for start in range(0, len(samples) - window, window):
    part = samples[start:start + window]
    if sum(s * s for s in part) / window < 1000.0 ** 2:
        continue
    crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    if 450 <= crossings / 2 / 0.020 <= 550:
        tone_windows += 1
heard_ms = tone_windows * 20
print(f"heard {heard_ms} ms of a 500 Hz tone in {len(samples) / 48000:.1f} s recorded")
# Four tones of 400 ms, each stopped as the next step of the pattern begins: what the
# server had not yet played of one is dropped. A whole tone's worth is proof enough that
# the module played them; the bell gives none.
sys.exit(0 if heard_ms >= 300 else 1)
PY
