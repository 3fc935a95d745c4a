#!/usr/bin/env bash
# Runs one test in a home of its own: a fresh HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
# XDG_CACHE_HOME, XDG_RUNTIME_DIR and TMPDIR under a new folder, removed afterwards, so
# that no test sees the user's files or another test's.
#   hermetic.sh COMMAND [ARGS...]
# K7T_TEST_PROFILE=DIR fills the new HOME from DIR (a user's home as the program leaves
# it: settings, backups, a stale lock and socket in DIR/runtime) unless the test sets
# K7T_TEST_EMPTY_HOME=1 (tests of the first start). K7T_TEST_KEEP=1 keeps the folder.
set -uo pipefail
base=${K7T_TEST_BASE:-${TMPDIR:-/tmp}}
mkdir -p "$base"
root=$(mktemp -d "$base/k7t-test.XXXXXX") || exit 1
home=$root/home
mkdir -p "$home" "$root/tmp" "$root/runtime"
# Tests that drop to another user (as root) reach their files below TMPDIR, as in /tmp.
chmod 755 "$root" "$home"
chmod 1777 "$root/tmp"
chmod 700 "$root/runtime"
if [ -n "${K7T_TEST_PROFILE:-}" ] && [ "${K7T_TEST_EMPTY_HOME:-0}" != 1 ]; then
  cp -a "$K7T_TEST_PROFILE/home/." "$home/" || exit 1
  if [ -d "$K7T_TEST_PROFILE/runtime" ]; then
    cp -a "$K7T_TEST_PROFILE/runtime/." "$root/runtime/" || exit 1
  fi
fi
export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=$root/runtime
export TMPDIR=$root/tmp
export K7T_HERMETIC=1
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

cleanup() {
  [ "${K7T_TEST_KEEP:-0}" = 1 ] || rm -rf "$root"
}
trap cleanup EXIT
"$@"
