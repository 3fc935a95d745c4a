#!/bin/sh
# pr-k7t --help and --version answer on standard output with no display at all (no X,
# no Wayland, no platform chosen), as a terminal or a build machine runs them.
#   no_display.sh BINARY VERSION
set -u
binary=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

for args in "--version" "a.zcf --version" "-XYZ --version"; do
  # shellcheck disable=SC2086
  out=$("$binary" $args 2>&1) || fail "'$args' exited with $?"
  [ "$out" = "pr-k7t $version" ] || fail "'$args' printed '$out'"
done
for args in "--help" "-h" "--version --help" "a.zcf -h"; do
  # shellcheck disable=SC2086
  out=$("$binary" $args 2>/dev/null) || fail "'$args' exited with $?"
  case "$out" in
    "Usage: pr-k7t [FILE]"*--version*) ;;
    *) fail "'$args' printed '$out'" ;;
  esac
done
# A full standard output is an error, not a silent success.
if "$binary" --version >/dev/full 2>/dev/null; then
  fail "--version into a full device exited with 0"
fi
exit $status
