#!/usr/bin/env bash
# The programs and their modules, as the Debian package ships them, carry Debian's
# hardening: hardening-check (devscripts) finds PIE, stack protector, fortified libc
# calls, read-only relocations and immediate binding in each.
# Usage: hardening.sh FILE...
set -euo pipefail
if ! command -v hardening-check >/dev/null; then
  echo "hardening.sh: hardening-check is missing (scripts/install-deps.sh --test installs devscripts)" >&2
  exit 1
fi
status=0
for file in "$@"; do
  # Control-flow protection is left out: the code is compiled with -fcf-protection, but
  # Debian 12's C start files carry no CET property, so that no program linked there
  # gets one (/usr/bin/ls fails that check too).
  report=$(hardening-check --verbose --nocfprotection "$file" 2>&1) && { echo "$report"; continue; }
  echo "$report"
  # A module whose only copies are memcpy and memmove of sizes the compiler cannot see
  # (Qt's containers, inlined) has nothing for fortify to check: hardening-check says
  # "only unprotected functions". That verdict alone is accepted, and said; any other
  # "no" fails.
  others=$(grep -E ':[[:space:]]+no[,!]?' <<<"$report" |
    grep -v -e 'Fortify Source functions: no, only unprotected functions found!' -e 'Control flow integrity' \
      -e 'regular shared library (ignored)' || true)
  if [ -n "$others" ] || ! grep -q 'Fortify Source functions: no, only unprotected functions found!' <<<"$report"; then
    echo "hardening.sh: $file is not hardened" >&2
    status=1
  else
    echo "hardening.sh: $file: fortify has no call of unknown size to protect (only the unprotected forms above)"
  fi
done
exit "$status"
