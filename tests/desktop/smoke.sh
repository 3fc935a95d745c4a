#!/usr/bin/env bash
# Starts the real pr-k7t on a virtual X server with a clone data file, waits for its
# window, closes it through File > Exit and checks that it ended cleanly. Then: a second
# start hands its file over, the program ends at once when closed during a failed
# clone's tones, and a start right after runs.
set -euo pipefail
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work/config"
# The test wrapper's runtime folder may hold a stale lock and socket of an earlier run,
# as a user's does; run by hand, the test makes its own.
if [ -z "${K7T_HERMETIC:-}" ]; then
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
fi
export XDG_CONFIG_HOME=$work/config K7T_NO_SOUND=1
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

# A second start hands its file to the running program; a failed clone's tones do not
# keep the program once its window is closed, and a start right after runs.
other=$work/other.zcf
"$cli" new --variant UK -o "$other" >/dev/null
mkdir -p "$work/config2/Ozra"
printf '[CommPort]\nDevice1=/dev/k7t-smoke-no-such-device\n' >"$work/config2/Ozra/PR-K7T.ini"
cat >"$work/session2.sh" <<INNER
#!/usr/bin/env bash
set -u
export XDG_CONFIG_HOME=$work/config2
window_of() {
  local w=""
  for _ in \$(seq 1 100); do
    w=\$(xdotool search --onlyvisible --name "\$1" 2>/dev/null | head -n1 || true)
    [ -n "\$w" ] && break
    sleep 0.1
  done
  echo "\$w"
}
"$binary" "$file" >"$work/stdout2" 2>"$work/stderr2" &
pid=\$!
window=\$(window_of '^radio.zcf - PR-K7T\$')
[ -n "\$window" ] || { echo "no main window appeared" >&2; kill \$pid; exit 1; }
sleep 0.5
xdotool windowfocus --sync "\$window" 2>/dev/null || true
xdotool key --window "\$window" Escape
"$binary" "$other" >/dev/null 2>&1 &
second=\$!
for _ in \$(seq 1 50); do kill -0 \$second 2>/dev/null || break; sleep 0.1; done
if kill -0 \$second 2>/dev/null; then echo "the second start did not end" >&2; kill \$second \$pid; exit 1; fi
window=\$(window_of '^other.zcf - PR-K7T\$')
[ -n "\$window" ] || { echo "the handed file was not opened" >&2; kill \$pid; exit 1; }

# Clone > Information on a missing device: the failure box, then Exit while the tones play.
xdotool windowfocus --sync "\$window" 2>/dev/null || true
xdotool key --window "\$window" alt+c
sleep 0.3
xdotool key i
box=\$(window_of '^PR-K7T\$')
[ -n "\$box" ] || { echo "no failure box appeared" >&2; kill \$pid; exit 1; }
xdotool windowfocus --sync "\$box" 2>/dev/null || true
xdotool key --window "\$box" Return
sleep 0.2
xdotool windowfocus --sync "\$window" 2>/dev/null || true
xdotool key --window "\$window" alt+f
sleep 0.3
start=\$(date +%s%N)
xdotool key x
for _ in \$(seq 1 500); do kill -0 \$pid 2>/dev/null || break; sleep 0.02; done
if kill -0 \$pid 2>/dev/null; then echo "the program did not close" >&2; kill \$pid; exit 1; fi
echo "closed during the failure tones: ended after \$(( (\$(date +%s%N) - start) / 1000000 )) ms"
wait \$pid

"$binary" "$file" >"$work/stdout3" 2>"$work/stderr3" &
pid=\$!
window=\$(window_of '^radio.zcf - PR-K7T\$')
[ -n "\$window" ] || { echo "a start right after did not run" >&2; cat "$work/stderr3" >&2; kill \$pid; exit 1; }
sleep 0.5
xdotool windowfocus --sync "\$window" 2>/dev/null || true
xdotool key --window "\$window" Escape
sleep 0.3
xdotool key --window "\$window" alt+f
sleep 0.3
xdotool key x
for _ in \$(seq 1 100); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
if kill -0 \$pid 2>/dev/null; then echo "the restarted program did not close" >&2; kill \$pid; exit 1; fi
wait \$pid
INNER
chmod +x "$work/session2.sh"
# Keys typed with fixed pauses can outrun a loaded machine: a session that fails is run
# again, and only one that fails every time fails the test.
status=1
for attempt in 1 2 3; do
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/session2.sh" || status=$?
  [ "$status" = 0 ] && break
  echo "attempt $attempt: exit status $status" >&2
  cat "$work/stderr2" >&2 || true
done
[ "$status" = 0 ] || exit 1
echo "pr-k7t started with a file, took a second start's file and closed cleanly"
