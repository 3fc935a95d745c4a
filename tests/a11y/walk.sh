#!/usr/bin/env bash
# Runs the real pr-k7t on a virtual X server inside a session bus with the accessibility
# bridge on, and lets walk.py read it as a screen reader would.
#   walk.sh BINARY WORK
# Skips (exit 77) only when the session bus or the accessibility bus cannot start.
set -euo pipefail
binary=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
# The test wrapper gives a home of its own; run by hand, the walk makes one.
if [ -z "${K7T_HERMETIC:-}" ]; then
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export XDG_RUNTIME_DIR=$work/runtime
fi
export K7T_NO_SOUND=1
# Under AddressSanitizer, allocation stacks unwound through Qt's own frames too: the leak
# suppression of Qt's accessibility bridge names a frame that the quick unwinder loses.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi
cli=$(dirname "$binary")/../cli/pr-k7t-cli
file=$work/radio.zcf
# Every list usable, so that the tree shows all five.
"$cli" new --variant USA -o "$file" >/dev/null
"$cli" set "$file" COMMON.EXPERT.UsableCH-USA=ON COMMON.EXPERT.UsableCH-CAN=ON COMMON.EXPERT.UsableCH-WX=ON >/dev/null

# A home where the program has been used: backups of a read and a write, as a user's
# Backups window lists them.
coproc radio { exec "$cli" emulate; }
# Bash forgets radio_PID once the coprocess has ended; the kill below must not trip on that.
radio_pid=$radio_PID
read -r -t 10 device <&"${radio[0]}" || { echo "the simulated transceiver did not start" >&2; exit 1; }
"$cli" read --port "$device" -o "$work/read.zcf" --yes --quiet >/dev/null 2>&1
"$cli" write --port "$device" "$file" --yes --quiet --no-verify >/dev/null 2>&1
kill "$radio_pid" 2>/dev/null || true
wait "$radio_pid" 2>/dev/null || true

skip() {
  echo "SKIP: $*"
  exit 77
}
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (dbus-daemon)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no AT-SPI bus launcher (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (python3-pyatspi)"
# shellcheck disable=SC2016
dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress' \
  >"$work/bus" 2>&1 || skip "the accessibility bus did not start: $(tail -n1 "$work/bus")"

# The program reads the accessibility switch from its environment; the walk starts it.
cat >"$work/session.sh" <<INNER
#!/usr/bin/env bash
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec /usr/bin/python3 "$here/walk.py" "$binary" "$cli" "$file" "$work"
INNER
chmod +x "$work/session.sh"
status=0
timeout 280 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$work/session.sh" || status=$?
if [ "$status" != 0 ]; then
  echo "exit status $status" >&2
  cat "$work/stderr" >&2 || true
  exit 1
fi
