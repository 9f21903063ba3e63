#!/usr/bin/env bash
# Soak: the game plays by itself (--headless --autoplay) for FRAMES frames, twice, with stamina for all of
# them. The sanitizer build must finish with no sanitizer report and no leak. The release build's peak memory
# must stay within 10 % of the peak of the same game's first 10,000 frames; it is measured there because the
# sanitizers' own bookkeeping (the stack of every distinct allocation, kept for reports) grows over a long run
# by itself.
# With HOST "cash" the game runs over the host simulator with the cash layer on (attribution "1"), so the
# reward popup pays token money all along; the rewards paid are counted from its analytics log.
# Usage: tools/soak.sh [FRAMES (default 500000)] [SEED (default 1)] [HOST: none (default) or cash]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-500000}
seed=${2:-1}
host=${3:-none}
baseline_frames=10000

# Builds the game in $1 with the CMake options that follow.
build() {
    local dir=$1
    shift
    mkdir -p "$dir"
    cmake -S . -B "$dir" -G Ninja "$@" > "$dir/soak-configure.log" || { cat "$dir/soak-configure.log"; exit 1; }
    cmake --build "$dir" -j4 --target coral
}
build build -DCMAKE_BUILD_TYPE=Release
build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORAL_SANITIZE=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
host_args=()
case "$host" in
    none) ;;
    cash)
        printf 'attribution = 1\n' > "$work/scenario.txt"
        host_args=(--host sim --host-scenario "$work/scenario.txt")
        ;;
    *) echo "soak: HOST is none or cash, not '$host'" >&2; exit 2 ;;
esac

# A fresh data folder for build $1, its store stocked with stamina for the whole run. Every placement spends a
# step and steps come back one every ten minutes of play, so without the stock the game would wait for most
# of a long run instead of playing it.
fresh_data() {
    rm -rf "$work/data"
    "$1/coral" --headless --frames 1 --data-dir "$work/data" > /dev/null 2>&1
    sqlite3 "$work/data/prefs.sqlite" \
        "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('physicalNumber', 'int', 100000000);"
}

# Runs the game of build $1 for $2 frames on a fresh data folder; prints its peak resident memory in KB.
run() {
    local dir=$1 n=$2 log=$work/run.log
    fresh_data "$dir"
    local start=$SECONDS
    if ! /usr/bin/time -f '%M' -o "$work/peak" "$dir/coral" --headless --autoplay --frames "$n" --seed "$seed" \
        "${host_args[@]}" --data-dir "$work/data" --dump-state > "$work/state.json" 2> "$log"; then
        echo "soak: $dir/coral failed after $((SECONDS - start)) s; the end of its output:" >&2
        tail -40 "$log" >&2
        return 1
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
        echo "soak: sanitizer report from $dir/coral:" >&2
        grep -A30 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -60 >&2
        return 1
    fi
    echo "soak: $dir/coral, $n frames in $((SECONDS - start)) s, peak $(cat "$work/peak") KB," \
        "$(grep -o '"placements":[0-9]*' "$work/state.json")" >&2
    if [[ $host == cash ]]; then
        # The log and, once it has grown to its bound, the part moved aside before it.
        local events=("$work/data/analytics.jsonl.1" "$work/data/analytics.jsonl")
        echo "soak: cash rewards paid (track_luck_balance events): $(cat "${events[@]}" 2>/dev/null | grep -c '"track_luck_balance"' || true)," \
            "videos watched for a reward: $(cat "${events[@]}" 2>/dev/null | grep -c 'coral_video_show_reward' || true)" >&2
    fi
    cat "$work/peak"
}

run build-asan "$frames" > /dev/null
baseline=$(run build "$baseline_frames")
peak=$(run build "$frames")
limit=$((baseline + baseline / 10))
if ((peak > limit)); then
    echo "soak: peak memory $peak KB is more than 10 % over the $baseline KB of the first $baseline_frames frames" >&2
    exit 1
fi
echo "soak: passed ($frames frames with no sanitizer report; peak $peak KB, first $baseline_frames frames $baseline KB)"
