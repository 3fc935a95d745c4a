#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it.
# Usage: scripts/check-format.sh [BASE]
#   BASE given (a commit, e.g. origin/main): only the files changed since it.
#   No BASE: every tracked file, which CI uses on its clean clone.
# Pinned to clang-format 14 (Debian 12): other versions lay out some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

fmt=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$fmt" ]; then
  echo "check-format: clang-format-14 is missing (scripts/install-deps.sh --test installs it)" >&2
  exit 1
fi

if [ $# -ge 1 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$1" -- '*.h' '*.cpp')
else
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi
[ ${#files[@]} -eq 0 ] && exit 0

existing=()
for f in "${files[@]}"; do
  [ -f "$f" ] && existing+=("$f")
done
[ ${#existing[@]} -eq 0 ] && exit 0
# Many files a call, one call a processor: starting clang-format costs more than its work.
# Each file that differs is named in a "FILE:LINE:COL: error:" line.
status=0
report=$(printf '%s\0' "${existing[@]}" | xargs -0 -n 64 -P "$(nproc)" "$fmt" --dry-run --Werror 2>&1 >/dev/null) ||
  status=$?
mapfile -t bad < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sort -u)
if [ "$status" -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
  echo "check-format: $fmt failed:" >&2
  echo "$report" >&2
  exit 1
fi

if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not formatted (run: $fmt -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
