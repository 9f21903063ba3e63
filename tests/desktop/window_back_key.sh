#!/bin/bash
# The back key in a real window: starts the game on a virtual X display against the simulated host with the
# cash layer on, opens the settings popup and then the wallet with the mouse, leaves each with Escape, and
# checks that Escape did what each close button does: the settings' "interstitial_show_closemenu", the
# wallet's interstitial and its "interstitial_show_closewallet", and nothing left open.
#
#   window_back_key.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no xvfb-run, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_back_key.sh path/to/coral}
# Runs this script again inside a virtual display, or skips; from here on we run inside it.
source "$(dirname "$0")/window_lib.sh"

start_game
# The same screen headless, once the cash layer is on and the balance shows, says where the controls are.
scenario="$(dirname "$0")/../../host/desktop_scenario.txt"
"$coral" --headless --window-layout --size "${WIDTH}x${HEIGHT}" --frames 90 --data-dir "$WORK/probe" --host sim --host-scenario "$scenario" \
    --dump-state >"$WORK/layout.json" 2>/dev/null || fail "the layout probe did not run"

click_control BtnSetting 1  # the popup zooms in
xdotool key Escape
sleep 1
click_control Balance 1
xdotool key Escape
sleep 3  # the interstitial the wallet's closing asks for covers the game for two seconds
finish_game

events() { grep -c "\"coral_$1\"" "$WORK/data/analytics.jsonl"; }
[ "$(events interstitial_show_closemenu)" = 1 ] || fail "Escape on the settings popup sent no interstitial_show_closemenu"
[ "$(events interstitial_show_closewallet)" = 1 ] || fail "Escape on the wallet sent no interstitial_show_closewallet"
[ "$(grep -c 'showInterstitialAd(2)' "$WORK/game.log")" = 1 ] || fail "Escape on the wallet asked for no interstitial"
open=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["dialogs"])' "$WORK/state.json") ||
    fail "the game left no state"
[ "$open" = "[]" ] || fail "still open after Escape: $open"
echo "window_back_key: passed"
