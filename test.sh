#!/usr/bin/env bash
# Builds the optimised configuration and runs every test; then the web page: the Qt-free layers as
# WebAssembly with their tests under node, and the page itself in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# The page first: the desktop's package ships it.
cmake --preset web
cmake --build --preset web
cmake --preset default
cmake --build --preset default
ctest --preset default
npm ci --prefix web/tests --no-audit --no-fund --loglevel=error
ctest --preset web
