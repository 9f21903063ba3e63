#!/usr/bin/env bash
# Screenshots of the reward economy's dialogs in a few countries: the reward popup in its gold-only view
# and its cash view, the payout-method view (its pick and its chosen card; in Germany and France also with a
# bound account too long for the card and one piled with marks) and the free-props popup.
# Usage: tools/reward_shots.sh OUT_DIR [BUILD_DIR (default build)] [COUNTRIES (default "America Germany Japan Egypt India")]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: tools/reward_shots.sh OUT_DIR [BUILD_DIR] [COUNTRIES]}
build=${2:-build}
countries=${3:-America Germany Japan Egypt India}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player's store in $1 for country $2, the score bar one point short of full, $3 rewards paid,
# then the SQL in $4 if any.
prepare() {
    local data=$1 country=$2 rewards=$3 extra=${4:-}
    rm -rf "$data"
    "$build/coral" --headless --frames 1 --data-dir "$data" > /dev/null 2>&1
    sqlite3 "$data/prefs.sqlite" <<SQL
INSERT OR REPLACE INTO prefs(key, type, value) VALUES('Language', 'string', '$country');
INSERT OR REPLACE INTO prefs(key, type, value) VALUES('MaxLevel', 'int', $rewards);
UPDATE prefs SET value = json_set(json_set(value, '$.tutorialClassic', json('false')), '$.fillTimer', 0.99) WHERE key = 'GameSetting';
$extra
SQL
}

# Plays script $3 in country $1 with attribution $2 and writes the last frame to $4 ($5 rewards paid, $6 more
# SQL for the store).
shot() {
    local country=$1 attribution=$2 script=$3 png=$4 rewards=${5:-0} extra=${6:-}
    prepare "$work/data" "$country" "$rewards" "$extra"
    printf 'attribution = %s\nattribution_after = 0.5\n' "$attribution" > "$work/scenario.txt"
    printf '%b' "$script" > "$work/script.txt"
    "$build/coral" --headless --seed 7 --frames 640 --host sim --host-scenario "$work/scenario.txt" \
        --data-dir "$work/data" --script "$work/script.txt" --screenshot "$png" > /dev/null 2> "$work/log" ||
        { echo "reward_shots: $png failed:" >&2; tail -5 "$work/log" >&2; }
}

for country in $countries; do
    shot "$country" 0 'wait 60\nplace 0 44\nwait 90\n' "$out/reward-plain-$country.png"
    shot "$country" 1 'wait 60\nplace 0 44\nwait 90\n' "$out/reward-cash-$country.png" 3
    shot "$country" 1 'wait 60\npress payout_card\nwait 60\n' "$out/payout-$country.png" 3
    shot "$country" 1 'wait 60\npress payout_card\nwait 60\npress payout_b\nwait 30\n' "$out/payout-card-$country.png" 3
    if [[ $country == Germany || $country == France ]]; then
        # The first cash reward there closes into the choice of a payout method.
        shot "$country" 1 'wait 60\nplace 0 44\nwait 90\n' "$out/reward-first-$country.png" 0
        shot "$country" 1 'wait 60\nplace 0 44\nwait 90\npress reward_first_ok\nwait 60\n' "$out/payout-first-$country.png" 0
        # A bound account too long for the card's line, and one with a pile of marks on a letter: each stays
        # on one line inside the card.
        long="averyveryverylongaccountname.with.many.parts@some-very-long-domain-name.example.com"
        marks="a$(printf '\u0301%.0s' $(seq 60))b@x.de"
        for account in long marks; do
            shot "$country" 1 'wait 60\npress payout_card\nwait 60\n' "$out/payout-account-$account-$country.png" 3 \
                "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('rewardStr', 'string', '${country}1');
INSERT OR REPLACE INTO prefs(key, type, value) VALUES('${country}1BindingStr', 'string', '${!account}');"
        done
    fi
    shot "$country" 1 'wait 60\npress getgold\nwait 60\n' "$out/freegold-$country.png" 3
done
echo "reward_shots: written to $out"
