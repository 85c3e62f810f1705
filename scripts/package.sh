#!/usr/bin/env bash
# Builds the Debian package from a clean configure: build/package/baumdemo_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/package/baumdemo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
rm -rf build/package
# The web page the package ships beside the program.
cmake --preset web >/dev/null
cmake --build --preset web --target baumdemo_page
# Debian's flags, as its own packages are built (build type None: the flags alone decide):
# optimisation, stack protector, _FORTIFY_SOURCE, format checks, read-only relocations.
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DBAUMDEMO_TESTS=OFF -DBAUMDEMO_BENCH=OFF -DBAUMDEMO_WEB_PAGE="$PWD/build/web/baumdemo.html" \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build build/package
(cd build/package && cpack -G DEB)
ls build/package/baumdemo_*.deb
