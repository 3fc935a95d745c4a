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
if [ -x "$here/build/app/pr-k7t" ]; then
  exec "$here/build/app/pr-k7t" "$@"
fi
echo "The desktop program is not built yet; starting the command-line tool." >&2
if [ $# -eq 0 ]; then
  set -- --help
fi
exec "$here/build/cli/pr-k7t-cli" "$@"
