#!/usr/bin/env bash
# Builds the Debian package from a clean configure: build/package/baumdemo_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/package/baumdemo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
rm -rf build/package
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBAUMDEMO_TESTS=OFF -DBAUMDEMO_BENCH=OFF
cmake --build build/package
(cd build/package && cpack -G DEB)
ls build/package/baumdemo_*.deb
