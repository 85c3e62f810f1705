#!/usr/bin/env bash
# Builds the optimised configuration and runs every test; then the Qt-free layers as WebAssembly,
# their tests under node.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
cmake --preset web
cmake --build --preset web
ctest --preset web
