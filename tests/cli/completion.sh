#!/usr/bin/env bash
# Drives the bash completion of pr-k7t-cli as bash would: COMP_WORDS and COMP_CWORD set
# by hand ("=" a word of its own, as bash splits it), then the registered function.
#   completion.sh COMPLETION_FILE TOOL WORK_DIR
set -u
script=$1 tool=$2 work=$3
rm -rf "$work"
mkdir -p "$work/config" "$work/radio/folder"
export XDG_CONFIG_HOME=$work/config
cd "$work/radio" || exit 1
"$tool" new -o boat.zcf || exit 1
cp boat.zcf OTHER.ZCF
: >notes.txt

# shellcheck source=../../res/completion/pr-k7t-cli
source "$script"
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

spec=$(complete -p pr-k7t-cli 2>/dev/null)
[[ $spec == *"-F _pr_k7t_cli "* ]] || fail "not registered: '$spec'"

# Completes the words (the last one being typed) and leaves the answers, sorted, one a
# line in $answers.
answers=
run() {
  COMP_WORDS=("$tool" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _pr_k7t_cli
  answers=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
}

# Cases: the words | the answers exactly ("=" starts the list), or those that must be
# among them ("+"), or those that must not ("-"), separated by spaces.
while IFS='|' read -r words expect; do
  [[ -z $words || $words == \#* ]] && continue
  eval "set -- $words"
  run "$@"
  kind=${expect:0:1} list=${expect:1}
  case $kind in
    =)
      wanted=$(printf '%s\n' $list | sort)
      [[ $answers == "$wanted" ]] || fail "[$words] gave: $(echo $answers) wanted: $list"
      ;;
    +)
      for w in $list; do
        grep -qxF -- "$w" <<<"$answers" || fail "[$words] lacks $w; gave: $(echo $answers | cut -c1-300)"
      done
      ;;
    -)
      for w in $list; do
        grep -qxF -- "$w" <<<"$answers" && fail "[$words] offers $w"
      done
      ;;
  esac
done <<'CASES'
# Commands and the tool's own options.
""                          |+new check get set paths dump import diff print ports info read write backups emulate help
"wr"                        |=write
# Only commands: no word of the help's overview that only looks like one.
""                          |-info, or
"-"                         |=--help --version
"help" "pr"                 |=print
# Each command's options, from its help; a value-taking option's values.
"write" "--"                |+--port --yes --quiet --allow-partial --backup-radio --maker-reserve --help
"write" "--"                |---output --list
"print" "boat.zcf" "-"      |+-o --output --page
"dump" "boat.zcf" "--"      |+--list --all --csv --json
"print" "boat.zcf" "--page" ""       |=a4 letter
"dump" "boat.zcf" "--list" ""        |=INT USA CAN FREE WX
"new" "--variant" "h"                |=HOLLAND
"read" "--port" ""                   |+COM1 COM2 COM3 COM4
"read" "--port" "=" ""               |+COM1 COM2 COM3 COM4
"read" "--port" "=" "COM"            |=COM1 COM2 COM3 COM4
# Several ports: the next one of a comma list, and all of them.
"write" "--port" "COM1,COM"          |=COM1,COM1 COM1,COM2 COM1,COM3 COM1,COM4
"write" "--ports" "a"                |=all
"info" "--"                          |+--port --ports
"emulate" "--memory" ""              |=folder boat.zcf OTHER.ZCF
# Clone data files where a file is read; any file where one is written or a table read.
"check" ""                  |=folder boat.zcf OTHER.ZCF
"diff" "boat.zcf" ""        |=folder boat.zcf OTHER.ZCF
"import" "boat.zcf" ""      |+notes.txt boat.zcf folder
# The table after --all is a file of its own, not a value of --all.
"import" "boat.zcf" "--all" ""       |+notes.txt boat.zcf folder
"import" "boat.zcf" "--all" "notes.txt" "-"   |+-o --accept-corrections
"set" "boat.zcf" "--from" "n"        |=notes.txt
"read" "-o" "n"             |=notes.txt
# Node paths after the file, a level at a time, letter case ignored.
"get" "boat.zcf" ""         |+CH. CHCOMMENT. FREECH. WXCH. COMMON.
"get" "boat.zcf" "CH."      |=CH.INT. CH.USA. CH.CAN.
"get" "boat.zcf" "CH.USA.16"         |=CH.USA.16. CH.USA.16A.
"get" "boat.zcf" "CH.USA.16."        |=CH.USA.16.INH CH.USA.16.SKIP CH.USA.16.PIC CH.USA.16.TXNG CH.USA.16.SMP
"get" "boat.zcf" "ch.usa.16.s"       |=CH.USA.16.SKIP CH.USA.16.SMP
"get" "boat.zcf" "--value" "WXCH.WX1"         |=WXCH.WX1. WXCH.WX10.
"get" "boat.zcf" "CH.USA.16.SKIP" "WXCH.WX3." |=WXCH.WX3.COMMENT WXCH.WX3.ATR
"get" "boat.zcf" "NOSUCH."  |=
"paths" "boat.zcf" "FREECH.F2"       |+FREECH.F2. FREECH.F22.
"paths" "WXCH."             |+WXCH.WX1. WXCH.WX10.
# set: a node gets its "=", then the texts it takes.
"set" "boat.zcf" "CH.USA.16.S"       |=CH.USA.16.SKIP= CH.USA.16.SMP=
"set" "--from" "notes.txt" "boat.zcf" "CH.USA.16.S"   |=CH.USA.16.SKIP= CH.USA.16.SMP=
"set" "boat.zcf" "CH.USA.16.SKIP" "="                 |=OFF ON
"set" "boat.zcf" "WXCH.WX1.ATR" "=" "d"               |=Disappear
"set" "boat.zcf" "WXCH.WX1.ATR" "=" "Appear" "WXCH.WX2.A" |=WXCH.WX2.ATR=
"set" "boat.zcf" "CHCOMMENT.16" "="                   |=
# The channels of the list that dump prints.
"dump" "boat.zcf" "--list" "WX" ""   |=WX1 WX2 WX3 WX4 WX5 WX6 WX7 WX8 WX9 WX10
"dump" "boat.zcf" "--list" "USA" "16"  |=16 16A
# Patterns: the names below the nodes they match, quoted for the shell unless a quote is
# open (readline closes it).
"get" "boat.zcf" "CH.USA.\*."          |=CH.USA.\*.INH CH.USA.\*.SKIP CH.USA.\*.PIC CH.USA.\*.TXNG CH.USA.\*.SMP
"get" "boat.zcf" "CH.USA.*.s"          |=CH.USA.\*.SKIP CH.USA.\*.SMP
"get" "boat.zcf" "'CH.USA.*.s"         |=CH.USA.*.SKIP CH.USA.*.SMP
"get" "boat.zcf" "\"CH.USA.*.S"        |=CH.USA.*.SKIP CH.USA.*.SMP
"get" "boat.zcf" "CH.USA.\*"           |=CH.USA.\*. CH.USA.\*
"set" "boat.zcf" "CH.USA.\*"           |=CH.USA.\*. CH.USA.\*=
"set" "boat.zcf" "WXCH.\*.A"           |=WXCH.\*.ATR=
"set" "boat.zcf" "COMMON.*.WXA"        |=COMMON.\*.WXAlert=
"paths" "CHCOMMENT.\*"                 |=CHCOMMENT.\*
# A run: its TO among the channels of the place, then the names below it.
"get" "boat.zcf" "CH.USA.60..8"        |+CH.USA.60..80. CH.USA.60..88. CH.USA.60..88A.
"get" "boat.zcf" "CH.USA.60.."         |+CH.USA.60..00. CH.USA.60..116A. CH.USA.60..F22.
"get" "boat.zcf" "CH.USA.60.."         |-CH.USA.60..PRIOCH CH.USA.60..CALLCH
"get" "boat.zcf" "FREECH.F1..F2"       |=FREECH.F1..F2. FREECH.F1..F20. FREECH.F1..F21. FREECH.F1..F22.
"set" "boat.zcf" "CH.USA.60..88.TX"    |=CH.USA.60..88.TXNG=
# The texts a pattern's nodes take; the whole assignment in one quoted word.
"set" "boat.zcf" "CH.USA.\*.SKIP" "=" ""           |=OFF ON
"set" "boat.zcf" "'CH.USA.*.'SKIP" "=" "o"         |=OFF ON
"set" "boat.zcf" "'COMMON.*.WXAlert=o"             |=COMMON.*.WXAlert=OFF COMMON.*.WXAlert=ON
"set" "boat.zcf" "'CH.USA.16.SKIP=O"               |=CH.USA.16.SKIP=OFF CH.USA.16.SKIP=ON
"set" "boat.zcf" "'WXCH.WX1..WX2.ATR:=3"           |=
CASES

# A label with blanks comes quoted, ready for the command line.
label_node=$("$tool" paths | awk -F '\t' '$2 == "choice" && $3 ~ / / { print $1; exit }')
if [[ -n $label_node ]]; then
  run set boat.zcf "$label_node" "="
  grep -q '\\ ' <<<"$answers" || fail "labels of $label_node not quoted: $(echo $answers)"
  # Every answer, unquoted, is a label that set takes back.
  while read -r quoted; do
    eval "label=$quoted"
    "$tool" set boat.zcf "$label_node=$label" -o "$work/check.zcf" >/dev/null 2>&1 ||
      fail "set refused the offered '$label' for $label_node"
  done <<<"$answers"
else
  fail "no node with a blank in a label to try quoting on"
fi

rm -rf "$work"
exit $status
