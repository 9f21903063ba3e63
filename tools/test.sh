#!/usr/bin/env bash
# Builds the Release configuration (warnings as errors when CI is set) and runs the tests.
#
#   tools/test.sh             every test; the crash test kills the game 200 times
#   tools/test.sh quick       every lane but slow, the crash test with a few dozen kills: the developer's loop
#   tools/test.sh LANE...     the tests of the lanes named: unit, scene, process, desktop, slow
#
# CORAL_CRASH_KILLS set in the environment overrides the crash test's count in every lane.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}  # JOBS=4 shares a busy machine
lanes=(unit scene process desktop slow)
select=()
case "${1:-all}" in
    all) export CORAL_CRASH_KILLS=${CORAL_CRASH_KILLS:-200} ;;
    quick) select=(-LE '^slow$') ;;
    *)
        for lane in "$@"; do
            [[ " ${lanes[*]} " == *" $lane "* ]] || { echo "tools/test.sh: no lane '$lane' (quick, or one of: ${lanes[*]})" >&2; exit 2; }
        done
        select=(-L "^($(IFS='|'; echo "$*"))\$")
        ;;
esac
cmake -S . -B build -G Ninja ${CI:+-DCORAL_WARNINGS_AS_ERRORS=ON} -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" "${select[@]}"
