#!/usr/bin/env bash
# Installs, with apt-get, whatever this machine lacks: as root directly, otherwise through sudo
# where there is one. Without an argument, the whole build and test toolchain (./test.sh); with
# --program, only what building and running the program needs (./run.sh); with --web, what
# building the page needs (./run.sh --web); with --package, what building the Debian package needs.
set -euo pipefail

# The program: compiler, Qt, liblouis for Braille, libzip for learning packages, the icons
# (rsvg-convert), the handbook made into HTML (python3-markdown), and the fonts: Arial's stand-in
# for the picture, and a proportional sans font for the menus and dialogs, which a minimal system
# would otherwise show in Liberation Mono.
program=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev
  liblouis-dev liblouis-data libzip-dev
  fonts-liberation fonts-dejavu-core
  librsvg2-bin python3-markdown
)
# The web page: emscripten, with node for its tools, esbuild to bundle the page's script, python3
# to put the page together with the handbook, and liblouis built from Debian's source package
# (dpkg-dev unpacks it, make builds it).
web=(cmake ninja-build emscripten nodejs esbuild python3 python3-markdown dpkg-dev make)

case "${1:-}" in
  --program) packages=("${program[@]}") ;;
  --web) packages=("${web[@]}") ;;
  # The package ships the page too, and dpkg-shlibdeps finds its dependencies.
  --package) packages=("${program[@]}" "${web[@]}" dpkg-dev file) ;;
  "")
    # The tests, the sanitizer build and fuzzers, the benchmarks (valgrind counts the start-up's
    # instructions), the metadata validators and xmllint (a learning package's manifest against
    # the SCORM schemas), and the WebAssembly build with its tests under node
    # (GoogleTest built from its sources for it) and the page's in Chromium, Firefox and WebKit
    # (WebKit's driver wants a display: Xvfb gives it one; npm for their drivers, from the lock
    # file).
    packages=(
      "${program[@]}" "${web[@]}" dpkg-dev file
      libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev
      desktop-file-utils appstream
      poppler-utils liblouis-bin valgrind libxml2-utils
      googletest chromium firefox-esr webkit2gtk-driver xvfb xauth
    )
    # npm comes with some builds of node (which then provide it); Debian's own is a package apart.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
  *)
    echo "usage: $0 [--program | --web | --package]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "baumdemo: these packages are missing; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
