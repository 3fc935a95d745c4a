#!/usr/bin/env bash
# Installs the Debian packages that building and testing PR-K7T needs, only those missing.
# Usage: scripts/install-deps.sh [--gui] [--test] [--coverage]   (no option: everything)
#   --coverage: --test and the LLVM tools of the fuzz targets' coverage report.
set -euo pipefail

want_gui=0 want_test=0 want_coverage=0
[ $# -eq 0 ] && want_gui=1 want_test=1 want_coverage=1
for arg in "$@"; do
  case "$arg" in
    --gui) want_gui=1 ;;
    --test) want_test=1 ;;
    --coverage) want_test=1 want_coverage=1 ;;
    *) echo "usage: $0 [--gui] [--test] [--coverage]" >&2; exit 64 ;;
  esac
done

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libcsv-dev)
# The desktop program: SVG icons, the serial port list, sound for the signal tones, the
# X11 keyboard indicators, and the platform plugins (xcb, offscreen).
packages+=(qt6-svg-dev qt6-serialport-dev qt6-multimedia-dev libx11-dev libfontconfig-dev qt6-qpa-plugins)
# The translations: lupdate/lrelease and their CMake functions, Qt's own catalogues for the
# standard buttons and dialogs, and a font with the Japanese glyphs.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk)
if [ "$want_test" = 1 ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14)
  # A compiler cache: the test command builds the same sources in several trees and clones.
  packages+=(ccache)
  # A quicker linker for the many test programs; the build uses it where installed.
  packages+=(mold)
  # The desktop program's smoke test on a virtual X server, and the desktop file checks.
  packages+=(xvfb xauth xdotool desktop-file-utils appstream libxml2-utils poppler-utils)
  # The translation catalogue check reads the .ts files with Python's XML parser.
  packages+=(python3)
  # The accessibility walk: the AT-SPI bus and registry, a session bus, the Python client.
  packages+=(at-spi2-core dbus-daemon python3-pyatspi)
  # The signal tones through the sound module: a sound server of the test's own with a
  # null output, and its recorder, which hears what reached it.
  packages+=(pulseaudio pulseaudio-utils)
  # The Debian package: built by CPack (dpkg-shlibdeps, file), checked by lintian, and
  # installed by the package test, which drives the shell completion and the MIME default.
  packages+=(dpkg-dev file lintian bash-completion xdg-utils man-db)
  # hardening-check, which the hardening test runs on the programs and their modules.
  packages+=(devscripts)
fi
# scripts/fuzz-coverage.sh: llvm-profdata and llvm-cov, which clang-14 only recommends.
# CI runs no coverage report, so --test leaves them out.
if [ "$want_coverage" = 1 ]; then
  packages+=(llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is present"
  exit 0
fi

sudo=""
if [ "$(id -u)" != 0 ]; then
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
