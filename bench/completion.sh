#!/usr/bin/env bash
# Times the bash completion of pr-k7t-cli: each case is completed RUNS times in a fresh
# shell state (the help caches emptied, as on the first Tab of a shell) and once more
# with them filled; prints the median milliseconds of each. Goal: under 50 ms, which a
# person at the keyboard takes for instant.
#   bench/completion.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-20}
tool=$build/cli/pr-k7t-cli
[ -x "$tool" ] || { echo "no $tool: build the tool first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
"$tool" new -o "$work/boat.zcf"
cd "$work"
# A completion runs in an interactive shell, without these.
set +eu

# shellcheck source=../res/completion/pr-k7t-cli
source "$here/res/completion/pr-k7t-cli"
now_ms() { local t=$EPOCHREALTIME; echo "${t/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

measure() {
  local label=$1 cold=$2
  shift 2
  local i start times=()
  for ((i = 0; i < runs; ++i)); do
    [ "$cold" = 1 ] && unset _pr_k7t_cli_command_list _pr_k7t_cli_option_cache
    COMP_WORDS=("$tool" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    start=$(now_ms)
    _pr_k7t_cli
    times+=($(($(now_ms) - start)))
  done
  printf '%-44s %6s ms  (%d answers)\n' "$label" "$(printf '%s\n' "${times[@]}" | median)" "${#COMPREPLY[@]}"
}

echo "median of $runs completions; 'first' empties the shell's help caches each time"
measure "commands, first Tab" 1 ""
measure "options of write, first Tab" 1 write --
measure "options of write, cached" 0 write --
measure "--port values" 0 write --port ""
measure "get boat.zcf <Tab> (top groups)" 0 get boat.zcf ""
measure "get boat.zcf CH.USA.<Tab> (one group)" 0 get boat.zcf CH.USA.
measure "get boat.zcf CH.USA.16.<Tab> (a channel)" 0 get boat.zcf CH.USA.16.
measure "set boat.zcf CH.USA.16.SKIP=<Tab> (values)" 0 set boat.zcf CH.USA.16.SKIP "="
measure "dump boat.zcf --list USA <Tab> (channels)" 0 dump boat.zcf --list USA ""
