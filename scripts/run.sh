#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" --gui
# Only what the program needs: tests and benchmarks come with scripts/test.sh.
log=$(mktemp)
if ! BUILD_DIR=$here/build "$here/scripts/build.sh" -DK7T_BUILD_TESTS=OFF -DK7T_BUILD_BENCH=OFF >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop session here (DISPLAY is not set). The command-line tool works without one:" >&2
  echo "  $here/build/cli/pr-k7t-cli --help" >&2
  exit 1
fi
exec "$here/build/app/pr-k7t" "$@"
