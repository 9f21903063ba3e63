#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (warnings as errors when CI is set) and runs every test under them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}  # JOBS=4 shares a busy machine
cmake -S . -B build-asan -G Ninja ${CI:+-DCORAL_WARNINGS_AS_ERRORS=ON} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORAL_SANITIZE=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
