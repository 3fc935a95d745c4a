#!/usr/bin/env bash
# Grabs windows of the desktop program at scale 1 and 2, in the light and a dark palette,
# into OUTDIR (default build/screenshots), with settings of their own. Look at them.
#   scripts/screenshots.sh [--lang fr|nl|de|ja|pseudo|en] [SET ...] [OUTDIR]
# SET: desktop (the frame and its windows, the printed plan), views (the lists, the edit
# dialogs, the tree), settings (every page of the settings sheet); all three by default.
# --lang: the language of the windows (default English); pseudo doubles every text with
# accents, to find clipped and overlapping layouts. Its folders end in -LANG.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
sets=() out=$here/build/screenshots lang=en
while [ $# -gt 0 ]; do
  case "$1" in
    --lang)
      lang=${2:?--lang needs fr, nl, de, ja, pseudo or en}
      shift
      ;;
    --lang=*) lang=${1#--lang=} ;;
    desktop | views | settings) sets+=("$1") ;;
    *) out=$1 ;;
  esac
  shift
done
case "$lang" in
  en | fr | nl | de | ja | pseudo) ;;
  *) echo "screenshots: unknown language $lang" >&2; exit 64 ;;
esac
suffix=
[ "$lang" = en ] || suffix=-$lang
[ ${#sets[@]} -eq 0 ] && sets=(desktop views settings)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/runtime"
chmod 700 "$tmp/runtime"

for set in "${sets[@]}"; do
  case "$set" in
    desktop) target=desktop_screenshots program=tests/desktop/desktop_screenshots extra=(--maker) ;;
    views) target=grab_views program=tests/views/grab_views extra=() ;;
    settings) target=settings_screenshots program=tests/settings/settings_screenshots extra=() ;;
  esac
  cmake --build "$build" --target "$target" >/dev/null
  for scale in 1 2; do
    for palette in light dark; do
      flags=("${extra[@]}")
      [ "$palette" = dark ] && flags+=(--dark)
      dir=$out/$set-scale$scale-$palette$suffix
      K7T_LANG=$lang QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime \
        K7T_NO_SOUND=1 "$build/$program" "$dir" "${flags[@]}" >/dev/null 2>&1
      # The printed channel plan, as pages.
      if [ -f "$dir/plan.pdf" ] && command -v pdftoppm >/dev/null; then
        pdftoppm -png -r 60 -f 1 -l 2 "$dir/plan.pdf" "$dir/plan"
      fi
      echo "$dir"
    done
  done
done
