#!/bin/sh
# Plays the same games on two builds of the game and compares what each stored and shows at the end:
# for every seed an autoplay without a host (the plain reward view), an autoplay over the host simulator
# (the cash layer on, so full bars pay token money) and a scripted game of misses, holds, undos, hammer
# strikes, turns and restarts. The currency totals are left out of the comparison when asked
# (IGNORE_TOTALS=1): a build that derives them from the token total differs there by design. The time the
# stamina started to regenerate is the wall clock's, and is left out always. A state dump that has grown
# fields since the old build is compared on the old build's fields when asked (OLD_FIELDS=1).
#
#   tools/compare_play.sh OLD_BINARY NEW_BINARY [SEEDS] [FRAMES]
#
# Prints one line per difference and a count; exits 1 when any run differs.
set -eu
old=$1 new=$2 seeds=${3:-50} frames=${4:-4000}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenario=$here/host/desktop_scenario.txt
totals='.MoneyUSD,.MoneyJPY,.MoneyKRW,.MoneyRUB,.MoneyBRL,.MoneyTHB,.MoneyPHP,.MoneyIDR,.MoneyMXI,.MoneyVND,.MoneyFRF,.MoneyDEM'

# A scripted game for a seed: the first game's tutorial played through (a fresh install starts in it, and
# refuses other moves there), then moves aimed at cells the seed picks, so some land and some miss. The run
# stops at the first move it cannot make (an empty slot), the same on both builds.
script_for() {
    printf 'place 1 84\nwait 70\nplace 1 36\nwait 70\nplace 1 42\nwait 70\n'
    awk -v seed="$1" 'BEGIN {
        srand(seed);
        for (i = 0; i < 40; i++) {
            r = int(rand() * 10);
            cell = int(rand() * 100); slot = int(rand() * 3);
            if (r < 5) print "place " slot " " cell;
            else if (r == 5) print "hold " slot;
            else if (r == 6) print "press undo";
            else if (r == 7) { print "press hammer"; print "press cell " cell; }
            else if (r == 8) { print "press rotate"; print "tap " slot; print "press rotate"; }
            else print "place 3 " cell;
        }
    }'
}

placements() {  # binary seed kind frames -> the placements the run made
    d=$work/probe.$$.$4
    rm -rf "$d"
    case $3 in
        plain) "$1" --headless --seed "$2" --frames "$4" --data-dir "$d" --autoplay --dump-state 2>/dev/null ;;
        cash) "$1" --headless --seed "$2" --frames "$4" --data-dir "$d" --autoplay --host sim --host-scenario "$scenario" --dump-state 2>/dev/null ;;
    esac | jq '.placements'
    rm -rf "$d"
}

# A build that stores a step only when its animations end keeps an unfinished one when the run ends
# within about half a second of it: an autoplay is ended where the old build has made no placement for
# half a second before, so both builds had time to store what they did.
quiet_end() {  # seed kind -> frames
    n=$frames
    while [ "$n" -gt 60 ]; do
        [ "$(placements "$old" "$1" "$2" $((n - 30)))" = "$(placements "$old" "$1" "$2" $((n + 2)))" ] && break
        n=$((n - 7))
    done
    echo "$n"
}

run() {  # binary label seed kind frames -> writes $work/label.kind.seed.{state,prefs}
    bin=$1 label=$2 seed=$3 kind=$4 end=$5
    dir=$work/$label.$kind.$seed.data
    rm -rf "$dir"
    case $kind in
        plain) set -- --autoplay ;;
        cash) set -- --autoplay --host sim --host-scenario "$scenario" ;;
        script) script_for "$seed" > "$work/script.$seed.txt"; set -- --script "$work/script.$seed.txt" ;;
    esac
    "$bin" --headless --seed "$seed" --frames "$end" --data-dir "$dir" "$@" --dump-state 2>/dev/null |
        jq -S 'del(.screen, .placements)' > "$work/$label.$kind.$seed.state" || true
    "$bin" --headless --data-dir "$dir" --dump-prefs 2>/dev/null > "$work/$label.$kind.$seed.prefs.raw" || true
    drop=.physicalAddTime
    [ "${IGNORE_TOTALS:-0}" = 1 ] && drop="$drop,$totals"
    jq -S "del($drop)" "$work/$label.$kind.$seed.prefs.raw" > "$work/$label.$kind.$seed.prefs"
    for part in state prefs; do
        [ -s "$work/$label.$kind.$seed.$part" ] || echo "seed $seed $kind: $label wrote no $part" >&2
    done
}

differ=0 runs=0
seed=1
while [ "$seed" -le "$seeds" ]; do
    for kind in plain cash script; do
        end=$frames
        [ "$kind" = script ] || end=$(quiet_end "$seed" "$kind")
        run "$old" old "$seed" "$kind" "$end" &
        run "$new" new "$seed" "$kind" "$end" &
        wait
        runs=$((runs + 1))
        if [ "${OLD_FIELDS:-0}" = 1 ]; then
            jq -S --slurpfile old "$work/old.$kind.$seed.state" 'with_entries(select(.key as $k | $old[0] | has($k)))' \
                "$work/new.$kind.$seed.state" > "$work/new.$kind.$seed.state.common" &&
                mv "$work/new.$kind.$seed.state.common" "$work/new.$kind.$seed.state"
        fi
        for part in state prefs; do
            if ! cmp -s "$work/old.$kind.$seed.$part" "$work/new.$kind.$seed.$part"; then
                differ=$((differ + 1))
                keys=$(jq -rn --slurpfile a "$work/old.$kind.$seed.$part" --slurpfile b "$work/new.$kind.$seed.$part" \
                    '[($a[0] // {}) as $x | ($b[0] // {}) as $y | ($x + $y | keys[]) | select($x[.] != $y[.])] | join(", ")')
                echo "seed $seed $kind: the $part differs in $keys"
            fi
        done
    done
    seed=$((seed + 1))
done
echo "$runs runs compared, $differ differences"
[ "$differ" -eq 0 ]
