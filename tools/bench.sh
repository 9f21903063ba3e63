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

# ---------------------------------------------------------------------------------------------------------
# Each figure beside a reference measured in this same run, and their ratio. The machine may be busy, so
# every launch is repeated and the medians are compared; a ratio holds only against its own run's reference.
# Skip with BENCH_REFERENCES=0.
[[ ${BENCH_REFERENCES:-1} == 0 ]] && exit 0
runs=${BENCH_RUNS:-7}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }
now_us() { local t=${EPOCHREALTIME/./}; echo "$t"; }
# The wall time of one run of a command, in milliseconds.
wall_ms() {
    local start end
    start=$(now_us)
    "$@" >/dev/null 2>&1 || true
    end=$(now_us)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f\n", (b - a) / 1000 }'
}
# How long after its start a program showed its first frame, in milliseconds, as the program itself says
# ("first frame shown at <ms> ms", counted from the start time handed to it): the time to exit also holds
# the closing of the window and of the sound device, which the player never waits for.
shown_ms() {
    CORAL_LAUNCH_TIMES=1 CORAL_LAUNCHED_AT=$(now_us) "$@" 2>&1 | sed -n 's/.*first frame shown at \([0-9.]*\) ms.*/\1/p' | head -1
}
# Median of a Google Benchmark's time per iteration in microseconds, over repetitions.
gbench_us() {
    local program=$1 filter=$2
    "$program" --benchmark_filter="^${filter}\$" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null | awk -F, -v name="$filter" '
        index($1, "_median") {
            unit = $5; gsub(/"/, "", unit); t = $4
            if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000; else if (unit == "s") t *= 1e6
            printf "%.4f\n", t; exit
        }'
}
row() {  # figure, value, reference name, reference value, unit, target
    awk -v f="$1" -v v="$2" -v rn="$3" -v r="$4" -v u="$5" -v t="$6" 'BEGIN {
        ratio = (r + 0 > 0) ? sprintf("%.2fx", v / r) : "-"
        printf "%-40s %12s %-30s %12s %9s  %s\n", f, v " " u, rn, (r == "" ? "-" : r " " u), ratio, t }'
}

echo
printf '%-40s %12s %-30s %12s %9s  %s\n' "figure" "game" "reference" "ref" "ratio" "target"
printf '%-40s %12s %-30s %12s %9s  %s\n' "------" "----" "---------" "---" "-----" "------"

# The board's rules against a bare 128-bit bitboard: the fit check against one that tests every anchor at
# once with shifts and ANDs (the floor of a fit check, not a loop over the anchors), a placement with its
# clearing against the same on the bare word.
rules=$build/bench/bench_grid_rules
scene=$build/bench/bench_play_steps
if [[ -x $rules ]]; then
    for fill in 0 50 80; do
        ref=$(gbench_us "$rules" "BM_TrayFitCheckAllAnchorsFloor/$fill")
        row "tray fit check, rule, ${fill}% full" "$(gbench_us "$rules" "BM_TrayFitCheckBits/$fill")" "all anchors at once" "$ref" us "<= 2x"
        [[ -x $scene ]] && row "tray fit check, scene, ${fill}% full" \
            "$(gbench_us "$scene" "BM_FitCheckFullTray/$fill")" "all anchors at once" "$ref" us "<= 2x"
    done
    for lines in 0 4; do
        row "line search, $lines full lines" "$(gbench_us "$rules" "BM_FullLinesBits/$lines")" "bare bitboard" \
            "$(gbench_us "$rules" "BM_FullLinesBareReference/$lines")" us "< 0.1 us"
    done
    for lines in 1 4; do
        row "place and clear, rule, $lines lines" "$(gbench_us "$rules" "BM_PlaceAndClearRule/$lines")" "bare place and clear" \
            "$(gbench_us "$rules" "BM_PlaceAndClearBareReference/$lines")" us "-"
    done
fi

# Saving and drawing, from the game's own benchmark, with one frame's memset as the floor of a frame.
"$build/coral" --headless --bench --frames "${BENCH_SAVE_FRAMES:-60000}" >"$scratch/bench.txt" 2>/dev/null || true
# The first number after a row's label in the game's table (the label ends where two spaces start).
figure() {
    awk -v label="$1" 'substr($0, 1, length(label) + 2) == label "  " {
        n = split(substr($0, length(label) + 1), f, " ")
        for (i = 1; i <= n; i++) if (f[i] ~ /^[0-9.]+$/) { print f[i]; exit }
    }' "$scratch/bench.txt"
}
placements=$(awk 'NR == 1 { for (i = 1; i <= NF; i++) if ($i ~ /^placements/) print $(i - 1) }' "$scratch/bench.txt")
row "store transactions per saving frame" "$(figure "store transactions in a step")" "one per step" 1 "" "<= 1"
row "store transactions per placement" "$(figure "store transactions")" "one per placement" 1 "" "<= 1"
# The disk syncs a placement costs. The store commits without syncing (WAL, synchronous=NORMAL) and its
# checkpoint, at most every 2 seconds of writing, syncs twice; SQLite's default (synchronous=FULL) syncs
# the log at every commit, one per transaction. Counted with strace over a headless autoplay, which plays
# faster than a player, so the checkpoints per placement are fewer than in a window: the count of 2-second
# checkpoints in real play is at most 2 syncs per 2 seconds however many placements they hold.
if command -v strace >/dev/null; then
    rm -rf "$scratch/sdata"
    sync_placements=$(strace -f -c -e trace=fsync,fdatasync -o "$scratch/strace.txt" "$build/coral" --headless --autoplay \
        --frames 6000 --dump-state --data-dir "$scratch/sdata" 2>/dev/null | sed -n 's/.*"placements": *\([0-9]*\).*/\1/p' | head -1)
    syncs=$(awk '$NF == "fdatasync" || $NF == "fsync" { n += $4 } END { print n + 0 }' "$scratch/strace.txt")
    row "disk syncs per placement (headless)" "$(awk -v s="$syncs" -v p="${sync_placements:-0}" 'BEGIN { printf "%.2f", (p > 0 ? s / p : 0) }')" \
        "SQLite default: one a commit" "$(figure "store transactions")" "" "-"
fi
row "written to disk per placement" "$(figure "written to disk (write_bytes)")" "20 KB" 20480 "B" "<= 20 KB"
row "handed to write() per placement" "$(figure "written (wchar)")" "20 KB" 20480 "B" "-"
memset_us=""
[[ -x $build/bench/bench_frame_reference ]] && memset_us=$(gbench_us "$build/bench/bench_frame_reference" BM_MemsetFrameReference)
# Frames of a minute of autoplay drawn as the game draws them (only where they changed; unchanged frames
# are not drawn and not counted), the drags among them, and the whole frame every frame cost before.
draw_row() {  # figure, label in the game's table, target
    local ms
    ms=$(figure "$2")
    [[ -n $ms ]] && row "$1" "$(awk -v m="$ms" 'BEGIN { printf "%.0f", m * 1000 }')" "memset of one frame" "$memset_us" us "$3"
}
draw_row "draw a changed frame 1080x2340" "draw a changed frame (software)" "< 1500 us"
# The same frames against a copy of just the pixels each of them drew, timed in the game's own run.
changed_ms=$(figure "draw a changed frame (software)")
copied_ms=$(figure "memcpy of a changed frame's pixels")
[[ -n $changed_ms && -n $copied_ms ]] && row "draw a changed frame 1080x2340" "$(awk -v m="$changed_ms" 'BEGIN { printf "%.0f", m * 1000 }')" \
    "memcpy of the pixels it drew" "$(awk -v m="$copied_ms" 'BEGIN { printf "%.1f", m * 1000 }')" us "-"
draw_row "draw a frame of a drag 1080x2340" "draw a frame of a drag (software)" "-"
draw_row "draw a whole frame 1080x2340" "draw a whole frame (software)" "-"

# Launch: the game's headless first frame against the least SDL program that draws one frame offscreen.
offscreen=$build/bench/sdl_offscreen_frame
window=$build/bench/sdl_window_frame
if [[ -x $offscreen ]]; then
    : >"$scratch/game"; : >"$scratch/ref"
    for ((i = 0; i < runs; i++)); do  # interleaved, so both meet the same load
        rm -rf "$scratch/data"
        wall_ms "$offscreen" >>"$scratch/ref"
        wall_ms "$build/coral" --headless --frames 1 --data-dir "$scratch/data" >>"$scratch/game"
    done
    row "headless launch, --frames 1" "$(median <"$scratch/game")" "SDL offscreen frame" "$(median <"$scratch/ref")" ms "<= 2x"
fi
# The first frame in a window under Xvfb against the least SDL program that opens a window and presents.
# Each launch waits a moment first: the display server is still tearing down the window before (and the
# larger the one before, the longer), which slows whatever starts then by some milliseconds, so without the
# pause a program's time depended on which program ran just before it.
if [[ -x $window ]] && command -v Xvfb >/dev/null; then
    cat >"$scratch/window.sh" <<SCRIPT
#!/usr/bin/env bash
$(declare -f now_us wall_ms shown_ms)
settle() { sleep 0.3; }
for ((i = 0; i < $runs; i++)); do
    rm -rf "$scratch/wdata"
    settle; shown_ms "$window" >>"$scratch/wref"
    settle; shown_ms "$build/coral" --frames 1 --data-dir "$scratch/wdata" >>"$scratch/wgame"
    rm -rf "$scratch/wdata"
    settle; wall_ms "$window" >>"$scratch/wref_exit"
    settle; wall_ms "$build/coral" --frames 1 --data-dir "$scratch/wdata" >>"$scratch/wgame_exit"
done
SCRIPT
    : >"$scratch/wgame"; : >"$scratch/wref"; : >"$scratch/wgame_exit"; : >"$scratch/wref_exit"
    tools/with_display.sh bash "$scratch/window.sh" >/dev/null 2>&1 || true
    row "window launch to first frame (Xvfb)" "$(median <"$scratch/wgame")" "SDL window frame" "$(median <"$scratch/wref")" ms "<= 1.5x"
    row "window launch to exit, --frames 1" "$(median <"$scratch/wgame_exit")" "SDL window frame" "$(median <"$scratch/wref_exit")" ms "-"

    # Idle in a window: the processor time of ten seconds without input, all threads, from each thread's
    # schedstat (nanoseconds; the ticks of /proc/PID/stat are too coarse for a tenth of a percent). The
    # player is past the first game's tutorial (whose hand moves all the time) and the loading screen has
    # ended. Beside it, the same window's two floors: a loop that reads its events sixty times a second and
    # one that sleeps in SDL's wait. The loading screen is measured over five of its seconds, with the frames
    # it presented a second, beside an SDL program that presents as many in a window of the game's shape.
    idle_loop=$build/bench/sdl_idle_loop
    cat >"$scratch/idle.sh" <<SCRIPT
#!/usr/bin/env bash
# The share of one core a program took over \$2 seconds, starting \$1 seconds after its launch.
share() {
    local settle=\$1 span=\$2; shift 2
    "\$@" >/dev/null 2>"$scratch/share_err" &
    local pid=\$! a b
    sleep "\$settle"
    cpu() { local t=0 f s; for f in /proc/\$pid/task/*/schedstat; do read -r s _ <"\$f" && t=\$((t + s)); done; echo \$t; }
    a=\$(cpu); sleep "\$span"; b=\$(cpu)
    kill \$pid; wait \$pid 2>/dev/null
    awk -v a="\$a" -v b="\$b" -v s="\$span" 'BEGIN { printf "%.3f\\n", (b - a) / 1e9 / s * 100 }'
}
# Past the first game's tutorial (the loading screen alone lasts some 1,000 frames), on a board where no
# hint moves: a stuck piece's hint hand, for one, is drawn every frame, and that is animation, not idle.
"$build/coral" --headless --autoplay --frames 1800 --data-dir "$scratch/idata" >/dev/null 2>&1
for ((i = 0; i < ${BENCH_IDLE_RUNS:-3}; i++)); do  # interleaved, so all meet the same load
    share 20 10 "$build/coral" --data-dir "$scratch/idata" >>"$scratch/idle_game"
    CORAL_FRAME_INTERVALS=1 share 3 5 "$build/coral" --data-dir "$scratch/idata" >>"$scratch/idle_loading"
    rate=\$(sed -n 's/.*; \([0-9.]*\) presented a second.*/\1/p' "$scratch/share_err" | head -1)
    echo "\${rate:-0}" >>"$scratch/loading_rate"
    if [[ -x $idle_loop ]]; then
        share 2 10 "$idle_loop" --poll >>"$scratch/idle_poll"
        share 2 10 "$idle_loop" --wait >>"$scratch/idle_wait"
        [[ \${rate:-0} != 0 ]] && share 2 5 "$idle_loop" --present "\$rate" >>"$scratch/idle_present"
    fi
done
SCRIPT
    : >"$scratch/idle_game"; : >"$scratch/idle_loading"; : >"$scratch/idle_poll"; : >"$scratch/idle_wait"
    : >"$scratch/loading_rate"; : >"$scratch/idle_present"
    tools/with_display.sh bash "$scratch/idle.sh" >/dev/null 2>&1 || true
    poll=$(median <"$scratch/idle_poll")
    row "idle window, share of one core" "$(median <"$scratch/idle_game")" "SDL loop polling at 60 Hz" "$poll" "%" "<= 0.05 % (nothing animated)"
    row "idle window, share of one core" "$(median <"$scratch/idle_game")" "SDL loop waiting for events" "$(median <"$scratch/idle_wait")" "%" "-"
    row "loading screen, share of one core" "$(median <"$scratch/idle_loading")" "SDL loop polling at 60 Hz" "$poll" "%" "<= 5 %"
    row "loading screen, share of one core" "$(median <"$scratch/idle_loading")" "SDL, $(median <"$scratch/loading_rate") presents a second" \
        "$(median <"$scratch/idle_present")" "%" "-"
    printf '%-40s %12s\n' "loading screen, frames presented" "$(median <"$scratch/loading_rate") a second"
fi

# Frame intervals in a window: the game's autoplay (ten minutes by default) and, on the same display at the
# same time, a reference SDL program drawing each frame as many textured quads as the game's frames show,
# of the same area (both taken from a short run before). A frame more than 17.5 ms after the one before
# missed a refresh; the game's share of them against the reference's, and its frames over 33 ms.
quads=$build/bench/sdl_quads_loop
if [[ -x $quads ]] && command -v Xvfb >/dev/null; then
    interval_frames=${BENCH_INTERVAL_FRAMES:-36000}
    cat >"$scratch/intervals.sh" <<SCRIPT
#!/usr/bin/env bash
"$build/coral" --headless --autoplay --frames 1800 --data-dir "$scratch/fdata" >/dev/null 2>&1
cp -r "$scratch/fdata" "$scratch/fdata2"
CORAL_FRAME_INTERVALS=1 "$build/coral" --autoplay --frames 1200 --data-dir "$scratch/fdata2" 2>&1 >/dev/null | grep "frame intervals" >"$scratch/fshape"
read -r drawings pixels < <(sed -n 's/.*; \([0-9]*\) drawings of \([0-9]*\) pixels.*/\1 \2/p' "$scratch/fshape")
"$quads" "\${drawings:-100}" "\${pixels:-500000}" \$(( $interval_frames / 60 + 20 )) >"$scratch/fref" &
CORAL_FRAME_INTERVALS=1 "$build/coral" --autoplay --frames $interval_frames --data-dir "$scratch/fdata" 2>&1 >/dev/null | grep "frame intervals" >"$scratch/fgame"
wait
SCRIPT
    tools/with_display.sh bash "$scratch/intervals.sh" >/dev/null 2>&1 || true
    # "N frames, M more than 17.5 ms apart, K more than 33 ms": the share of missed refreshes, in percent.
    missed_share() { sed -n 's/.*: \([0-9]*\) frames, \([0-9]*\) more than 17.5.*/\2 \1/p' "$1" | awk '{ printf "%.2f", ($2 > 0 ? 100 * $1 / $2 : 0) }'; }
    over33() { sed -n 's/.* \([0-9]*\) more than 33 ms.*/\1/p' "$1"; }
    row "window frames > 17.5 ms apart (autoplay)" "$(missed_share "$scratch/fgame")" "SDL quads, same count and area" \
        "$(missed_share "$scratch/fref")" "%" "<= 1.2x"
    row "window frames > 33 ms apart (autoplay)" "$(over33 "$scratch/fgame")" "SDL quads, same count and area" "$(over33 "$scratch/fref")" "" "none but the first"
fi

# Peak resident memory of a headless run against the least program on the same ground: SDL started, an
# SQLite store opened and written, one font loaded (the offscreen frame program's peak is mostly a frame
# buffer the headless game never makes, so it is shown only beside).
store_font=$build/bench/sdl_store_and_font
if [[ -x /usr/bin/time ]]; then
    peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
    : >"$scratch/mgame"; : >"$scratch/mref"; : >"$scratch/mstore"
    for ((i = 0; i < 3; i++)); do
        rm -rf "$scratch/mdata" "$scratch/mstoredata"
        mkdir -p "$scratch/mstoredata"
        peak "$build/coral" --headless --frames 600 --autoplay --data-dir "$scratch/mdata" >>"$scratch/mgame"
        [[ -x $store_font ]] && peak "$store_font" "$scratch/mstoredata" >>"$scratch/mstore"
        [[ -x $offscreen ]] && peak "$offscreen" >>"$scratch/mref"
    done
    mb() { median | awk '{ printf "%.1f", $1 / 1024 }'; }
    row "headless peak memory (600 frames)" "$(mb <"$scratch/mgame")" "SDL + SQLite store + one font" "$(mb <"$scratch/mstore")" MB "<= 1.5x"
    row "headless peak memory (600 frames)" "$(mb <"$scratch/mgame")" "SDL offscreen frame" "$(mb <"$scratch/mref")" MB "-"
fi

# The web page (tools/web.sh build): what a browser transfers, its first frame against the least SDL page
# built the same way, and the frame work of a drag, in headless Chromium.
web_page=${CORAL_WEB_BUILD:-build-web}/page
web_node=${CORAL_WEB_CACHE:-$HOME/.cache/coral-web}/node/node_modules
if [[ -f $web_page/coral.wasm && -d $web_node/puppeteer-core ]] && command -v chromium >/dev/null; then
    transfer=0
    for f in index.html coral_page.js coral_files.json coral.js coral.wasm coral.data; do
        size=$(gzip -6 -c "$web_page/$f" | wc -c)
        transfer=$((transfer + size))
        printf '%-58s %12s\n' "web: $f, gzip (KB)" "$(awk -v b="$size" 'BEGIN { printf "%.0f", b / 1024 }')"
    done
    printf '%-58s %12s\n' "web: the page's transfer, gzip (KB)" "$(awk -v b="$transfer" 'BEGIN { printf "%.0f", b / 1024 }')"
    NODE_PATH=$web_node node tools/bench_web.js "$web_page" 5 | awk '{ v = $NF; $NF = ""; printf "%-58s %12s\n", $0, v }'
else
    echo "web: no page measured (tools/web.sh build, and tools/setup.sh for chromium and puppeteer-core)"
fi
