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
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime K7T_NO_SOUND=1
cli=$(dirname "$binary")/../cli/pr-k7t-cli
file=$work/radio.zcf
# Every list usable, so that the tree shows all five.
"$cli" new --variant USA -o "$file" >/dev/null
"$cli" set "$file" COMMON.EXPERT.UsableCH-USA=ON COMMON.EXPERT.UsableCH-CAN=ON COMMON.EXPERT.UsableCH-WX=ON >/dev/null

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

cat >"$work/session.sh" <<INNER
#!/usr/bin/env bash
set -u
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WALK_VERBOSE=${WALK_VERBOSE:-}
# The maker-reserve switch brings the fourth settings page.
"$binary" -KESTREL "$file" >"$work/stdout" 2>"$work/stderr" &
pid=\$!
status=0
/usr/bin/python3 "$here/walk.py" "$cli" "$file" || status=\$?
for _ in \$(seq 1 100); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
if kill -0 \$pid 2>/dev/null; then
  echo "the program did not close through File > Exit" >&2
  kill \$pid
  status=1
fi
wait \$pid || { echo "the program ended with status \$?" >&2; status=1; }
exit \$status
INNER
chmod +x "$work/session.sh"
status=0
timeout 280 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$work/session.sh" || status=$?
if [ "$status" != 0 ]; then
  echo "exit status $status" >&2
  cat "$work/stderr" >&2 || true
  exit 1
fi
