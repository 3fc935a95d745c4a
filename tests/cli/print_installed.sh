#!/bin/sh
# Installs the command-line tool alone into a scratch prefix and prints from there with no
# display: the installed tool must find its print module, and its ports module where one
# was built.
#   print_installed.sh CMAKE BUILD_DIR WORK_DIR
set -eu
cmake=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
"$cmake" --install "$build" --component cli --prefix "$work/prefix" >/dev/null
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
cli="$work/prefix/bin/pr-k7t-cli"
"$cli" new -o "$work/boat.zcf"
"$cli" print "$work/boat.zcf" -o "$work/plan.pdf"
[ "$(head -c 5 "$work/plan.pdf")" = "%PDF-" ] || { echo "no PDF written" >&2; exit 1; }
if ls "$work"/prefix/lib*/pr-k7t/pr-k7t-ports.so >/dev/null 2>&1 || ls "$work"/prefix/lib/*/pr-k7t/pr-k7t-ports.so >/dev/null 2>&1; then
  "$cli" ports >/dev/null 2>"$work/ports.err"
  if grep -q warning "$work/ports.err"; then cat "$work/ports.err" >&2; exit 1; fi
fi
rm -rf "$work"
