#!/usr/bin/env bash
# Starts the sanitizer build of the program (cmake --preset asan && cmake --build --preset asan)
# with the same sanitizer options as the asan test preset, so it can be driven by hand, on a real
# display or under Xvfb. tests/asan.supp says why one system library needs a suppression there.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$PWD/tests/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
exec build/asan/ui/baumdemo "$@"
