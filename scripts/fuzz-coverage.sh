#!/usr/bin/env bash
# Source-based coverage of the product code reached by the fuzz targets' corpora.
# Usage: scripts/fuzz-coverage.sh [--html DIR] [CORPUS_ROOT] [target...]
# Builds every fuzz target with clang's coverage mapping (no sanitizers: a run over a
# corpus finds nothing new, it only counts) in FUZZ_COV_BUILD_DIR (build-cov), runs each
# once over CORPUS_ROOT/NAME and fuzz/seeds/NAME (-runs=0: every input once, no
# mutation), merges the profiles and prints line and function coverage per folder and
# per file of the product code (fuzz/ and tests/ left out). --html also writes the
# annotated sources there. Needs clang-14 and llvm-14 (scripts/install-deps.sh --coverage).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
html=""
if [ "${1:-}" = "--html" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 [--html DIR] [CORPUS_ROOT] [target...]" >&2; exit 64; }
  html=$(realpath -m "$2")
  shift 2
fi
corpus_root=${1:-$here/fuzz/seeds}
shift || true
corpus_root=$(realpath -m "$corpus_root")
build=${FUZZ_COV_BUILD_DIR:-$here/build-cov}
for tool in clang++-14 llvm-profdata-14 llvm-cov-14 python3; do
  command -v "$tool" >/dev/null || { echo "fuzz-coverage: $tool is missing (scripts/install-deps.sh --coverage)" >&2; exit 1; }
done

flags="-fprofile-instr-generate -fcoverage-mapping"
CXX=clang++-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DK7T_FUZZ=ON -DK7T_FUZZ_SANITIZERS= -DK7T_BUILD_QT=OFF -DK7T_BUILD_TESTS=OFF -DK7T_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi
profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
objects=()
for name in "${targets[@]}"; do
  dirs=()
  [ -d "$corpus_root/$name" ] && dirs+=("$corpus_root/$name")
  [ -d "$here/fuzz/seeds/$name" ] && [ "$corpus_root/$name" != "$here/fuzz/seeds/$name" ] &&
    dirs+=("$here/fuzz/seeds/$name")
  if [ ${#dirs[@]} -eq 0 ]; then
    echo "fuzz-coverage: $name: no corpus, left out" >&2
    continue
  fi
  inputs=$(find "${dirs[@]}" -type f | wc -l)
  echo "fuzz-coverage: $name over $inputs inputs"
  # A crashing input ends that target's run before it writes its profile: the report
  # would then miss the target, so it says so.
  if ! (cd "$build/fuzz" && LLVM_PROFILE_FILE="$profiles/$name.%p.profraw" \
    "./$name" -runs=0 -rss_limit_mb=2048 "${dirs[@]}") >"$profiles/$name.log" 2>&1; then
    tail -n 20 "$profiles/$name.log" >&2
    echo "fuzz-coverage: $name failed on its corpus" >&2
    exit 1
  fi
  objects+=("$build/fuzz/$name")
done
[ ${#objects[@]} -gt 0 ] || { echo "fuzz-coverage: nothing ran" >&2; exit 1; }
llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"

object_args=("${objects[0]}")
for object in "${objects[@]:1}"; do
  object_args+=(-object "$object")
done
# Product code only: the targets themselves, the tests and the system's headers go.
# llvm-cov warns of "functions with mismatched data": every target has its own
# LLVMFuzzerTestOneInput and helpers of the same names, all under fuzz/.
ignore="^($here/(fuzz|tests|build[^/]*)/|/usr/)"
llvm-cov-14 export -summary-only -instr-profile="$profiles/merged.profdata" -ignore-filename-regex="$ignore" \
  "${object_args[@]}" >"$profiles/summary.json"
python3 - "$profiles/summary.json" "$here" <<'EOF'
import json, sys
from collections import defaultdict

data = json.load(open(sys.argv[1]))["data"][0]
root = sys.argv[2].rstrip("/") + "/"
rows = []
folders = defaultdict(lambda: [0, 0, 0, 0])
for f in data["files"]:
    name = f["filename"][len(root):] if f["filename"].startswith(root) else f["filename"]
    lines, funcs = f["summary"]["lines"], f["summary"]["functions"]
    rows.append((name, lines["covered"], lines["count"], funcs["covered"], funcs["count"]))
    folder = folders[name.rsplit("/", 1)[0] if "/" in name else "."]
    for i, v in enumerate((lines["covered"], lines["count"], funcs["covered"], funcs["count"])):
        folder[i] += v

def pct(a, b):
    return f"{100.0 * a / b:6.1f}%" if b else "     -"

def line(name, lc, lt, fc, ft):
    return f"{name:<44} {lc:>6}/{lt:<6} {pct(lc, lt)}   {fc:>5}/{ft:<5} {pct(fc, ft)}"

head = f"{'':<44} {'lines':^21}   {'functions':^19}"
print("\nper file")
print(head)
for r in sorted(rows):
    print(line(*r))
print("\nper folder")
print(head)
for name in sorted(folders):
    print(line(name, *folders[name]))
t = data["totals"]
print(line("TOTAL", t["lines"]["covered"], t["lines"]["count"], t["functions"]["covered"], t["functions"]["count"]))
EOF
if [ -n "$html" ]; then
  llvm-cov-14 show -format=html -output-dir="$html" -instr-profile="$profiles/merged.profdata" \
    -ignore-filename-regex="$ignore" "${object_args[@]}"
  echo "fuzz-coverage: annotated sources in $html/index.html"
fi
