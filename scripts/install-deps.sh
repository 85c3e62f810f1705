#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test toolchain this machine lacks: as root
# directly, otherwise through sudo where there is one. With --package, only what building the
# Debian package needs.
set -euo pipefail

# The program and its package: compiler, Qt, liblouis for Braille, the icons (rsvg-convert),
# dpkg-shlibdeps; and the web page, which the package ships too (emscripten, with node for its
# tools, python3 to put the page together).
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev
  liblouis-dev liblouis-data
  fonts-liberation
  librsvg2-bin dpkg-dev file
  emscripten nodejs python3
)
if [ "${1:-}" != --package ]; then
  # The tests, the sanitizer build and fuzzers, the benchmarks (valgrind counts the start-up's
  # instructions), the metadata validators, and the WebAssembly build with its tests under node
  # (GoogleTest built from its sources for it) and the page's in Chromium (npm for their
  # driver, from the lock file).
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    desktop-file-utils appstream
    poppler-utils liblouis-bin valgrind
    googletest chromium
  )
  # npm comes with some builds of node (which then provide it); Debian's own is a package apart.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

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
