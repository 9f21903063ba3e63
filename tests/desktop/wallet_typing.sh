#!/bin/bash
# Binds a payout account with a real keyboard in a real window: starts the game on a virtual X display as a
# player in Germany with the cash layer on and a giropay account bound, opens the payout-method view from
# the game screen, changes to the second method, types the account into both fields of the account form
# with xdotool, confirms, closes the window, and checks that the store holds the account under the second
# method and nothing under the first, and that the typed account never reached the game's log.
#
#   wallet_typing.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or python3 on this machine).
set -u

coral=${1:?usage: wallet_typing.sh path/to/coral}
# Runs this script again inside a virtual display, or skips; from here on we run inside it.
source "$(dirname "$0")/window_lib.sh"

account="max.muster@post.de"

# A player in Germany past the first cash reward (so the payout card button shows) with a balance and a
# giropay account.
seed() {
    mkdir -p "$1"
    python3 - "$1/prefs.sqlite" <<'PY' || return 1
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
db.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?, ?)",
               [("TokenMoney", "float", 1234.0), ("MaxLevel", "int", 3), ("rewardStr", "string", "Germany1"),
                ("Germany1BindingStr", "string", "0151234567")])
db.commit()
PY
}
printf 'country = LANG_DE\nattribution = 1\nattribution_after = 0.3\n' >"$WORK/scenario.txt"
seed "$WORK/data" || fail "could not seed the store"
seed "$WORK/probe" || fail "could not seed the probe's store"

"$coral" --data-dir "$WORK/data" --host sim --host-scenario "$WORK/scenario.txt" >"$WORK/game.log" 2>&1 &
game=$!
wait_for_window

# The same screen headless gives the same layout: ask it where the controls are, once the cash layer is on
# and the balance shows.
"$coral" --headless --window-layout --size "${WIDTH}x${HEIGHT}" --frames 90 --data-dir "$WORK/probe" --host sim --host-scenario "$WORK/scenario.txt" \
    --dump-state >"$WORK/layout.json" 2>/dev/null || fail "the layout probe did not run"
sleep 3  # the host's attribution turns the cash layer on and the balance shows
click_control BtnPayoutCard 1
click_control BtnPayoutChange 1  # the view opens on the bound giropay account
click_control BtnPayoutB 1
click_control AccountField
xdotool type --delay 40 "$account"
click_control ConfirmField
xdotool type --delay 40 "$account"
xdotool key Return
sleep 0.3
click_control BtnBindConfirm 3  # two seconds of waiting, then the payout-method view again
finish_game

# What was typed never reaches the game's log.
grep -qF "$account" "$WORK/game.log" && fail "the typed account appears in the game's log"

"$coral" --data-dir "$WORK/data" --dump-prefs >"$WORK/prefs.json" 2>/dev/null || fail "the store could not be read back"
python3 - "$WORK/prefs.json" "$account" <<'PY' || fail "the account was not stored as typed"
import json, sys
prefs, account = json.load(open(sys.argv[1])), sys.argv[2]
def value(key):
    v = prefs.get(key)
    return v.get("value") if isinstance(v, dict) else v
got = (value("rewardStr"), value("Germany2BindingStr"), value("Germany1BindingStr"))
if got != ("Germany2", account, ""):
    sys.exit("rewardStr, Germany2BindingStr, Germany1BindingStr = %r" % (got,))
print("wallet_typing: stored %s under Germany2BindingStr, Germany1BindingStr emptied" % account)
PY
echo "wallet_typing: passed"
