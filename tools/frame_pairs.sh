#!/usr/bin/env bash
# The window's frame intervals of one or more builds, each run beside the reference SDL program on a display
# of its own at the same time (the frame-interval row of tools/bench.sh, several times over). With two
# builds the runs are interleaved, A B A B ..., so that both meet the same load; ratios are read per pair.
#
#   tools/frame_pairs.sh [-f FRAMES (3600)] [-n PAIRS (3)] BUILD_DIR [BUILD_DIR ...]
#
# One line a run: the build, the game's and the reference's share of frames more than 17.5 ms apart, their
# ratio, and each one's frames over 33 ms and worst interval.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=3600 pairs=3
while getopts "f:n:" opt; do
    case $opt in
        f) frames=$OPTARG ;;
        n) pairs=$OPTARG ;;
        *) echo "usage: tools/frame_pairs.sh [-f FRAMES] [-n PAIRS] BUILD_DIR..." >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: tools/frame_pairs.sh [-f FRAMES] [-n PAIRS] BUILD_DIR..." >&2; exit 2; }
[[ $frames =~ ^[0-9]+$ && $pairs =~ ^[0-9]+$ ]] || { echo "frame_pairs: FRAMES and PAIRS are whole numbers" >&2; exit 2; }
for build in "$@"; do
    [[ -x $build/coral && -x $build/bench/sdl_quads_loop ]] || { echo "frame_pairs: $build has no coral or bench/sdl_quads_loop" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "frame_pairs: Xvfb is not installed (tools/setup.sh)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Past the first game's tutorial, as in the benchmark; the reference's count and area come from a short
# windowed run of the first build.
"$1/coral" --headless --autoplay --frames 1800 --data-dir "$scratch/played" >/dev/null 2>&1
cp -r "$scratch/played" "$scratch/shape"
tools/with_display.sh env CORAL_FRAME_INTERVALS=1 "$1/coral" --autoplay --frames 1200 --data-dir "$scratch/shape" 2>&1 >/dev/null |
    sed -n 's/.*; \([0-9]*\) drawings of \([0-9]*\) pixels.*/\1 \2/p' >"$scratch/size"
read -r drawings pixels <"$scratch/size" || true

cat >"$scratch/pair.sh" <<'SCRIPT'
#!/usr/bin/env bash
# pair.sh BUILD FRAMES DRAWINGS PIXELS DATA OUT
"$1/bench/sdl_quads_loop" "$3" "$4" $(($2 / 60 + 5)) >"$6.ref" &
CORAL_FRAME_INTERVALS=1 "$1/coral" --autoplay --frames "$2" --data-dir "$5" 2>&1 >/dev/null | grep "frame intervals" >"$6.game"
wait
SCRIPT
# "N frames, M more than 17.5 ms apart, K more than 33 ms, worst W ms" as "M/N*100 K W".
figures() { sed -n 's/.*: \([0-9]*\) frames, \([0-9]*\) more than 17.5 ms apart, \([0-9]*\) more than 33 ms, worst \([0-9.]*\) ms.*/\1 \2 \3 \4/p' "$1" |
    awk '{ printf "%.2f %d %s", ($1 > 0 ? 100 * $2 / $1 : 0), $3, $4 }'; }
printf '%-24s %10s %10s %7s %8s %8s %10s %10s\n' build "game >17.5" "ref >17.5" ratio "game >33" "ref >33" "game worst" "ref worst"
for ((i = 0; i < pairs; i++)); do
    for build in "$@"; do
        rm -rf "$scratch/data"
        cp -r "$scratch/played" "$scratch/data"
        tools/with_display.sh bash "$scratch/pair.sh" "$build" "$frames" "${drawings:-100}" "${pixels:-500000}" "$scratch/data" "$scratch/run" || true
        read -r gshare g33 gworst < <(figures "$scratch/run.game") || true
        read -r rshare r33 rworst < <(figures "$scratch/run.ref") || true
        ratio=$(awk -v g="${gshare:-0}" -v r="${rshare:-0}" 'BEGIN { if (r > 0) printf "%.2f", g / r; else print "-" }')
        printf '%-24s %9s%% %9s%% %7s %8s %8s %10s %10s\n' "$build" "${gshare:--}" "${rshare:--}" "$ratio" "${g33:--}" "${r33:--}" "${gworst:--}" "${rworst:--}"
    done
done
