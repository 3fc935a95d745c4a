#!/usr/bin/env bash
# Grabs the desktop program's windows at scale 1 and 2, in the light and a dark palette,
# into OUTDIR (default build/screenshots), with settings of their own. Look at them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots}
build=${BUILD_DIR:-$here/build}
cmake --build "$build" --target desktop_screenshots >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/runtime"
chmod 700 "$tmp/runtime"
for scale in 1 2; do
  for palette in light dark; do
    flags=()
    [ "$palette" = dark ] && flags+=(--dark)
    dir=$out/desktop-scale$scale-$palette
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime \
      K7T_NO_SOUND=1 "$build/tests/desktop/desktop_screenshots" "$dir" "${flags[@]}" --maker 2>/dev/null
    if command -v pdftoppm >/dev/null && [ -f "$dir/plan.pdf" ]; then
      pdftoppm -png -r 60 -f 1 -l 2 "$dir/plan.pdf" "$dir/plan"
    fi
    echo "$dir"
  done
done
