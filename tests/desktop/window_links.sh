#!/bin/bash
# Opens the two published documents with a real mouse in a real window: starts the game on a virtual X
# display against the simulated host, clicks the privacy link of the loading screen's consent line, waits
# for the loading screen to go, opens the settings popup and clicks its terms-of-use link, and checks that
# the host simulator's log records both addresses and that the game exits cleanly when the window closes.
#
#   window_links.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_links.sh path/to/coral}
# Runs this script again inside a virtual display, or skips; from here on we run inside it.
source "$(dirname "$0")/window_lib.sh"

# A host whose attribution status comes after 6 s: time enough to click on the loading screen first.
cat >"$WORK/scenario.txt" <<'SCENARIO'
attribution = 1
attribution_after = 6
SCENARIO
"$coral" --data-dir "$WORK/data" --host sim --host-scenario "$WORK/scenario.txt" >/dev/null 2>"$WORK/game.log" &
game=$!
wait_for_window

# Where the links and buttons are: the same screen drawn offscreen (with the window's fonts) lays them out
# alike. The second probe opens the settings popup first.
probe() {
    "$coral" --headless --window-layout --size "${WIDTH}x${HEIGHT}" --frames "$1" --data-dir "$WORK/probe$2" --host sim \
        --host-scenario "$WORK/scenario.txt" ${3:+--script "$3"} --screenshot "$WORK/probe$2.png" --dump-state \
        >"$WORK/layout$2.json" 2>/dev/null || fail "the layout probe $2 did not run"
}
probe 10 1
printf 'press settings\nwait 40\n' >"$WORK/settings.txt"
probe 900 2 "$WORK/settings.txt"
read -r privacyUrl privacyX privacyY termsUrl termsX termsY settingX settingY < <(python3 - "$WORK/layout1.json" "$WORK/layout2.json" <<'PY'
import json, sys
loading = json.load(open(sys.argv[1]))["screen"]
popup = json.load(open(sys.argv[2]))["screen"]
privacy = next(l for l in loading["links"] if l["address"].endswith("privacy"))
terms = popup["controls"]["BtnTerms"]
setting = popup["controls"]["BtnSetting"]
# The terms address is the one the consent line links to.
terms_url = next(l["address"] for l in loading["links"] if l is not privacy)
print(privacy["address"], *privacy["boxes"][0], terms_url, *terms, *setting)
PY
) || fail "the layout probes gave no links and buttons"

click() {
    xdotool mousemove "$((X + $1))" "$((Y + $2))"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}
opened() { grep -F "webPageShow(\"$1\")" "$WORK/game.log" >/dev/null; }

sleep 1  # the loading screen is drawn
click "$privacyX" "$privacyY"
opened "$privacyUrl" || fail "a click on the consent line's privacy link did not open $privacyUrl"
opened "$termsUrl" && fail "the privacy link opened the terms of use too"

sleep 7  # the host's status at 6 s ends the loading screen a second later
click "$settingX" "$settingY"
sleep 0.5  # the popup zooms in
click "$termsX" "$termsY"
opened "$termsUrl" || fail "a click on the settings popup's terms link did not open $termsUrl"

finish_game
echo "window_links: both documents opened ($privacyUrl, $termsUrl)"
echo "window_links: passed"
