#!/usr/bin/env bash
# Builds the Release configuration (warnings as errors when CI is set) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}  # JOBS=4 shares a busy machine
cmake -S . -B build -G Ninja ${CI:+-DCORAL_WARNINGS_AS_ERRORS=ON} -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
