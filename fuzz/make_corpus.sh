#!/usr/bin/env bash
# Writes the inputs too big to keep in the repository into OUT/<target>/: strings of megabytes and lists of
# tens of thousands of records for every target that reads JSON, a megabyte of text for the shaper and a
# megabyte argument for the host, scenario files at and past their limits. The small hostile inputs (nesting thousands deep, numbers of thousands of
# digits, invalid UTF-8) are kept in fuzz/corpus/. Usage: fuzz/make_corpus.sh OUT
set -euo pipefail
out=${1:?usage: make_corpus.sh OUT}
json_targets=(json saved_game game_setting)
mkdir -p "$out/shaper" "$out/host_messages" "$out/host_scenario"
for t in "${json_targets[@]}"; do mkdir -p "$out/$t"; done

repeat() { # repeat TEXT COUNT: TEXT written COUNT times, without a newline
    local text=$1 count=$2 chunk=$1 n=1
    while ((n * 2 <= count)); do chunk+=$chunk; ((n *= 2)); done
    printf '%s' "$chunk"
    ((count > n)) && repeat "$text" $((count - n))
    return 0
}

for t in "${json_targets[@]}"; do
    d=$out/$t
    { printf '{"jsonGameMode":"'; repeat a $((3 << 20)); printf '"}'; } > "$d/string_3mb"
    { printf '"'; repeat a $((5 << 20)); printf '"'; } > "$d/string_over_limit"
    { printf '{"dataGameModes":['; repeat '{"blocksModeIndex":[1,2,3]},' 40000; printf '{}]}'; } > "$d/many_records"
done

d=$out/shaper
repeat 'مرحبا بالعالم لا ' 60000 > "$d/arabic_1mb"
repeat $'\xd9\xff\xc0' 300000 > "$d/invalid_utf8_1mb"
repeat 'ؐؑؒ' 200000 > "$d/marks_only"
repeat $'\n' 100000 > "$d/many_lines"

d=$out/host_messages
{ printf 'OnAppsFlyerReturnStatus:'; repeat 1 $((1 << 20)); } > "$d/megabyte_argument"
repeat $'gamePause:true\ngamePause:false\nShowLoadingRewardVideoWindow:\nWatchRewardVideoComplete:\n' 500 > "$d/many_messages"

d=$out/host_scenario
repeat $'message = 1 gamePause 0\n' 300 > "$d/too_many_messages"
{ printf 'country = '; repeat x 5000; } > "$d/long_line"
repeat $'# a comment line that fills the file\n' 1900 > "$d/over_64k"
