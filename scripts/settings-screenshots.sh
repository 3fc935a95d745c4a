#!/usr/bin/env bash
# Grabs every page of the settings sheet (three pages, and four in maker-reserve mode)
# at scale 1 and 2, in the light and a dark palette, into OUTDIR (default
# build/screenshots). Look at them: aligned labels, nothing clipped, no PLL group.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots}
build=${BUILD_DIR:-$here/build}
cmake --build "$build" --target settings_screenshots >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/runtime"
chmod 700 "$tmp/runtime"
for scale in 1 2; do
  for palette in light dark; do
    flags=()
    [ "$palette" = dark ] && flags+=(--dark)
    dir=$out/settings-scale$scale-$palette
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime \
      "$build/tests/settings/settings_screenshots" "$dir" "${flags[@]}" >/dev/null 2>&1
    echo "$dir"
  done
done
