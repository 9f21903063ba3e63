#!/usr/bin/env bash
# Draws every screen, popup and view of the game in ten countries' words at 1080x2340, 1080x1920 and
# 1536x2048 and lays each country out as one contact sheet (OUT_DIR/KEY.png: the screens across, the three
# shapes down), for a person to look the words over where they stand. A country's words as text come with
# it (OUT_DIR/KEY.jsonl, as --dump-texts prints them).
# Usage: tools/contact_sheets.sh [OUT_DIR (default build/contact-sheets)] [BUILD_DIR (default build)] [KEY...]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/contact-sheets}
build=${2:-build}
shift $(( $# > 2 ? 2 : $# ))
keys=("$@")
(( ${#keys[@]} )) || keys=(America Germany Japan Egypt Pakistan India Thailand Korea Russia VietNam)
[[ -x $build/coral ]] || { echo "contact_sheets: build the game first ($build/coral is missing)" >&2; exit 1; }
mkdir -p "$out"
for key in "${keys[@]}"; do
    "$build/coral" --dump-texts "$key" --contact-sheet "$out/$key.png" 2>"$out/$key.log" ||
        { echo "contact_sheets: $key failed (see $out/$key.log)" >&2; exit 1; }
    "$build/coral" --dump-texts "$key" >"$out/$key.jsonl" 2>>"$out/$key.log"
    echo "$out/$key.png"
done
