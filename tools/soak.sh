#!/usr/bin/env bash
# Soak: the sanitizer build plays by itself (--headless --autoplay) for FRAMES frames, and must finish with no
# sanitizer report, no leak, and a peak memory within 10 % of the peak of the same game's first 10,000
# frames. Usage: tools/soak.sh [FRAMES (default 500000)] [SEED (default 1)]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-500000}
seed=${2:-1}
baseline_frames=10000
build=build-asan

mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORAL_SANITIZE=ON > "$build/soak-configure.log" \
    || { cat "$build/soak-configure.log"; exit 1; }
cmake --build "$build" -j4 --target coral

# A small quarantine keeps freed memory from counting as growth; leaks are still found at exit.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the game for $1 frames on a fresh data folder; prints its peak resident memory in KB.
run() {
    local n=$1 log=$work/run-$1.log
    rm -rf "$work/data"
    local start=$SECONDS
    if ! /usr/bin/time -f '%M' -o "$work/peak" "$build/coral" --headless --autoplay --frames "$n" --seed "$seed" \
        --data-dir "$work/data" --dump-state > "$work/state-$n.json" 2> "$log"; then
        echo "soak: the game failed after $((SECONDS - start)) s; the end of its output:" >&2
        tail -40 "$log" >&2
        return 1
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
        echo "soak: sanitizer report:" >&2
        grep -A30 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -60 >&2
        return 1
    fi
    echo "soak: $n frames in $((SECONDS - start)) s, peak $(cat "$work/peak") KB, $(grep -o '"placements":[0-9]*' "$work/state-$n.json")" >&2
    cat "$work/peak"
}

baseline=$(run "$baseline_frames")
peak=$(run "$frames")
limit=$((baseline + baseline / 10))
if ((peak > limit)); then
    echo "soak: peak memory $peak KB is more than 10 % over the $baseline KB of the first $baseline_frames frames" >&2
    exit 1
fi
echo "soak: passed ($frames frames, peak $peak KB, first $baseline_frames frames $baseline KB)"
