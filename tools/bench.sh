#!/usr/bin/env bash
# Runs every benchmark program (build/bench/bench_*) and the game's own --bench, and prints one table of
# the times, in microseconds. Benchmarks that time each call on its own report their median, 99th
# percentile and worst call; the others report their mean time per iteration.
# Usage: tools/bench.sh [BUILD_DIR (default build)] [GAME_BENCH_FRAMES (default 36000)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-36000}
[[ -x $build/coral ]] || { echo "bench: build the game first ($build/coral is missing)" >&2; exit 1; }

printf '%-58s %12s %12s %12s\n' "measure" "median/mean" "p99" "max"
printf '%-58s %12s %12s %12s\n' "-------" "-----------" "---" "---"
for program in "$build"/bench/bench_*; do
    [[ -x $program ]] || continue
    "$program" --benchmark_format=console 2>/dev/null | awk -v source="$(basename "$program" | sed 's/^bench_//')" '
        # A value with the unit Google Benchmark gave it, in microseconds.
        function micros(value, unit) {
            if (unit == "ns") return value / 1000
            if (unit == "us") return value
            if (unit == "ms") return value * 1000
            if (unit == "s") return value * 1e6
            return value
        }
        # A counter written as 6.81236k or 37.64.
        function number(text) {
            if (text ~ /k$/) return substr(text, 1, length(text) - 1) * 1000
            if (text ~ /M$/) return substr(text, 1, length(text) - 1) * 1e6
            return text + 0
        }
        /^BM_/ {
            name = $1
            sub(/\/iterations:[0-9]+/, "", name)
            sub(/\/real_time/, "", name)
            sub(/\/manual_time/, "", name)
            median = micros($2, $3); p99 = "-"; worst = "-"
            for (i = 4; i <= NF; i++) {
                split($i, kv, "=")
                if (kv[1] == "median_us") median = number(kv[2])
                if (kv[1] == "p99_us") p99 = sprintf("%.1f", number(kv[2]))
                if (kv[1] == "max_us") worst = sprintf("%.1f", number(kv[2]))
            }
            printf "%-58s %12.1f %12s %12s\n", source ": " name, median, p99, worst
        }'
done

# The game's own table: rows of "label  median ms  p99 ms  max ms", rows of one time in ms, and rows of a
# count ("frames over 16.7 ms  0", "autoplay placements  122 per processor second").
"$build/coral" --headless --bench --frames "$frames" 2>/dev/null | awk '
    NR == 1 || $1 == "measure" { next }
    $NF == "ms" {
        n = 0
        for (i = NF; i > 1 && $i == "ms" && $(i - 1) ~ /^[0-9.]+$/; i -= 2) t[++n] = sprintf("%.1f", $(i - 1) * 1000)
        label = $1
        for (j = 2; j < i + 1; j++) label = label " " $j
        printf "%-58s %12s %12s %12s\n", "game: " label " (us)", t[n], (n > 1 ? t[n - 1] : "-"), (n > 2 ? t[n - 2] : "-")
        next
    }
    {
        for (i = NF; i > 1 && $(i - 1) !~ /^[0-9.]+$/ && $i !~ /^[0-9.]+$/; i--) {}
        if ($i !~ /^[0-9.]+$/) i--
        label = $1
        for (j = 2; j < i; j++) label = label " " $j
        value = $i
        for (j = i + 1; j <= NF; j++) value = value " " $j
        printf "%-58s %12s\n", "game: " label, value
    }'
