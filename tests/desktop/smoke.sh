#!/usr/bin/env bash
# Starts the real pr-k7t on a virtual X server with a clone data file, waits for its
# window, closes it through File > Exit and checks that it ended cleanly.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime K7T_NO_SOUND=1
cli=$(dirname "$binary")/../cli/pr-k7t-cli
file=$work/radio.zcf
"$cli" new --variant HOLLAND -o "$file" >/dev/null

cat >"$work/session.sh" <<INNER
#!/usr/bin/env bash
set -u
"$binary" "$file" >"$work/stdout" 2>"$work/stderr" &
pid=\$!
window=""
for _ in \$(seq 1 100); do
  window=\$(xdotool search --name '^radio.zcf - PR-K7T\$' 2>/dev/null | head -n1 || true)
  [ -n "\$window" ] && break
  sleep 0.1
done
if [ -z "\$window" ]; then
  echo "no main window appeared" >&2
  kill \$pid 2>/dev/null
  exit 1
fi
sleep 0.5
# The first key closes the banner and goes on to the window; Alt+F, X is File > Exit.
xdotool windowfocus --sync "\$window" 2>/dev/null || true
xdotool key --window "\$window" Escape
sleep 0.3
xdotool key --window "\$window" alt+f
sleep 0.3
xdotool key x
for _ in \$(seq 1 100); do
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 \$pid 2>/dev/null; then
  echo "the program did not close" >&2
  kill \$pid
  exit 1
fi
wait \$pid
INNER
chmod +x "$work/session.sh"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/session.sh" || status=$?
if [ "$status" != 0 ]; then
  echo "exit status $status" >&2
  cat "$work/stderr" >&2 || true
  exit 1
fi
grep -q 'radio.zcf' "$work/config/Ozra/PR-K7T.ini" || { echo "recent file list not written" >&2; exit 1; }
echo "pr-k7t started with a file and closed cleanly"
