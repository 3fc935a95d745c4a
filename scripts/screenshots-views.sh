#!/usr/bin/env bash
# Grabs the channel lists (INT with priority, call and inhibited rows, FREE, WX, and
# narrowed columns), the three edit dialogs and the tree at scale 1 and 2, in the light
# and a dark palette, into OUTDIR (default build/screenshots). Look at them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots}
build=${BUILD_DIR:-$here/build}
cmake --build "$build" --target grab_views >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/runtime"
chmod 700 "$tmp/runtime"
for scale in 1 2; do
  for palette in light dark; do
    flags=()
    [ "$palette" = dark ] && flags+=(--dark)
    dir=$out/views-scale$scale-$palette
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime \
      "$build/tests/views/grab_views" "$dir" "${flags[@]}" 2>/dev/null
    echo "$dir"
  done
done
