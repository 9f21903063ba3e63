#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/,
# runs each once over every input of its corpus (fuzz/corpus/<target>/) and the big generated ones
# (fuzz/make_corpus.sh), whole, then fuzzes each for a bounded time starting from its corpus. Exits non-zero
# when any target found something; libFuzzer leaves the input that broke it as build-fuzz/crash-*.
# Usage: tools/fuzz.sh [SECONDS_PER_TARGET (default 25)] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
build=build-fuzz

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORAL_FUZZ=ON -DCORAL_SANITIZE=ON -DCORAL_WITH_SDL=OFF > "$build/configure.log" \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j4 --target fuzz_all

targets=("$@")
if ((${#targets[@]} == 0)); then
    for program in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$program" | sed 's/^fuzz_//')"); done
fi

generated=$build/generated
rm -rf "$generated" && fuzz/make_corpus.sh "$generated"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
    program=$build/fuzz/fuzz_$t
    work=$build/corpus/$t
    mkdir -p "$work"
    echo "== fuzz_$t: every kept and generated input whole, then ${seconds} s of fuzzing"
    inputs=(fuzz/corpus/"$t"/*)
    if [[ -d $generated/$t ]]; then inputs+=("$generated/$t"/*); fi
    "$program" -rss_limit_mb=4096 -timeout=20 "${inputs[@]}" > "$build/fuzz_$t.inputs.log" 2>&1 \
        || { tail -40 "$build/fuzz_$t.inputs.log"; status=1; continue; }
    # Inputs stay small while mutating (the big ones had their run above); new finds go to $work only.
    (cd "$build" && "./fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus/$t" "../fuzz/corpus/$t") > "$build/fuzz_$t.log" 2>&1 \
        || { tail -40 "$build/fuzz_$t.log"; status=1; continue; }
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/fuzz_$t.log" | tr '\n' ' '
    echo
done
exit $status
