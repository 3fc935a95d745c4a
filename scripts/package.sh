#!/usr/bin/env bash
# Makes the Debian package from a build tree (build/ or $BUILD_DIR; configured and built
# here when it is not yet) and checks it with lintian. Prints the package's path last.
# Usage: scripts/package.sh [--no-lintian]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
lintian=1
for arg in "$@"; do
  case "$arg" in
    --no-lintian) lintian=0 ;;
    *) echo "usage: $0 [--no-lintian]" >&2; exit 64 ;;
  esac
done

if [ ! -f "$build/CPackConfig.cmake" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK7T_BUILD_QT=ON >&2
fi
# Only what the package holds (the tool brings its modules); a no-op after scripts/build.sh.
cmake --build "$build" -j "$(nproc)" --target pr-k7t pr-k7t-cli k7t_icons k7t_docs >&2
rm -rf "$build/package"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >&2)
deb=$(ls "$build"/package/pr-k7t_*.deb)

if [ "$lintian" = 1 ]; then
  # Errors fail the script; warnings and notes are shown for a person to read, except
  # the hardening tags: the package is made from a hardened build.
  report=$(lintian --fail-on error --info "$deb") || { echo "$report" >&2; exit 1; }
  [ -z "$report" ] || echo "$report" >&2
  if grep -E '(^|[[:space:]])hardening-' <<<"$report" >/dev/null; then
    echo "package.sh: lintian finds the programs unhardened" >&2
    exit 1
  fi
fi
echo "$deb"
