#!/usr/bin/env bash
# Makes the Debian package from the build tree (build/ or $BUILD_DIR), installs it on this
# machine with apt-get, checks the installed programs from /usr/bin (no display), the
# module folder, the manual pages, the file type's default program and the completion in
# a fresh bash, then removes it and checks that nothing of it is left.
# Run as root (CI) or as a user who may sudo. Refuses when pr-k7t is installed already.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
[ "$(id -u)" != 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# One install at a time on a shared machine.
exec 9>/tmp/k7t-package-test.lock
flock 9

if dpkg-query -W -f='${Status}' pr-k7t 2>/dev/null | grep -q 'install ok installed'; then
  echo "package-test: pr-k7t is installed already; remove it first" >&2
  exit 1
fi
version=$(sed -n 's/^project(pr-k7t VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
deb=$("$here/scripts/package.sh" | tail -n1)
echo "== installing $deb"

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then $sudo apt-get remove -y -qq pr-k7t >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
$sudo apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
installed=1
dpkg-query -L pr-k7t >"$work/files"
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The programs from /usr/bin, with no display and settings of their own.
mkdir -p "$work/config" "$work/runtime" && chmod 700 "$work/runtime"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
  XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" PATH=/usr/bin:/bin "$@"; }
[ "$(run pr-k7t-cli --version)" = "pr-k7t-cli $version" ] || fail "pr-k7t-cli --version: $(run pr-k7t-cli --version 2>&1)"
[ "$(run pr-k7t --version)" = "pr-k7t $version" ] || fail "pr-k7t --version: $(run pr-k7t --version 2>&1)"
[ "$(command -v pr-k7t-cli)" = /usr/bin/pr-k7t-cli ] || fail "pr-k7t-cli is $(command -v pr-k7t-cli), not /usr/bin's"
run pr-k7t-cli new --variant UK -o "$work/boat.zcf" || fail "pr-k7t-cli new"
if run pr-k7t-cli print "$work/boat.zcf" -o "$work/plan.pdf"; then
  [ "$(head -c 5 "$work/plan.pdf")" = "%PDF-" ] || fail "print wrote no PDF"
else
  fail "pr-k7t-cli print (its module is $(grep pr-k7t-print.so "$work/files" || echo missing))"
fi
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for module in pr-k7t-print.so pr-k7t-ports.so; do
  grep -qx "/usr/lib/$triplet/pr-k7t/$module" "$work/files" || fail "$module not in /usr/lib/$triplet/pr-k7t"
done
for page in pr-k7t pr-k7t-cli; do
  [ "$(man -w "$page" 2>/dev/null)" = "/usr/share/man/man1/$page.1.gz" ] || fail "man $page not found"
done

# A file manager opens clone data files with the desktop program.
default=$(env XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  xdg-mime query default application/x-pr-k7t-clone 2>/dev/null || true)
[ "$default" = org.ozra.PRK7T.desktop ] || fail "xdg-mime names '$default' for application/x-pr-k7t-clone"

# The completion loads on demand in a fresh bash and completes node paths.
completed=$(cd "$work" && env -u BASH_COMPLETION_VERSINFO XDG_CONFIG_HOME="$work/config" PATH=/usr/bin:/bin \
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion pr-k7t-cli || exit 1
    complete -p pr-k7t-cli >&2
    COMP_WORDS=(pr-k7t-cli get boat.zcf CH.USA.16.S); COMP_CWORD=3
    _pr_k7t_cli
    echo "${COMPREPLY[*]}"' 2>"$work/complete.err" || true)
[ "$completed" = "CH.USA.16.SKIP CH.USA.16.SMP" ] || fail "completion gave '$completed' $(cat "$work/complete.err")"

echo "== removing"
$sudo apt-get remove -y -qq pr-k7t >/dev/null
installed=0
if dpkg-query -W -f='${Status}' pr-k7t 2>/dev/null | grep -q 'install ok installed'; then fail "still installed"; fi
while read -r path; do
  [ -d "$path" ] && continue
  if [ -e "$path" ] || [ -L "$path" ]; then fail "left behind: $path"; fi
done <"$work/files"
if [ "$status" = 0 ]; then echo "package-test: pr-k7t $version built, installed, ran and was removed cleanly"; fi
exit $status
