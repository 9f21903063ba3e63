#!/bin/bash
# A drag that loses the window's focus ends as a release off the board would: starts the game on a virtual
# X display, picks up the tutorial's domino and holds it over the gap it fills, gives another window the
# focus and lets the button go over that window, comes back and moves the bare pointer over the board.
# The piece must be back in its tray slot and nothing placed.
#
#   window_focus_loss.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_focus_loss.sh path/to/coral}
source "$(dirname "$0")/window_lib.sh"

start_game
probe_layout
read -r fromX fromY toX toY < <(python3 - "$WORK/layout.json" <<'PY'
import json, sys
screen = json.load(open(sys.argv[1]))["screen"]
slot, a, b = screen["slots"][1], screen["cells"][84], screen["cells"][85]
if slot is None:
    sys.exit("tray slot 1 is empty")
print(slot[0], slot[1], (a[0] + b[0]) // 2, (a[1] + b[1]) // 2 + screen["liftPx"])
PY
) || fail "the layout probe gave no slot and cells"

drag_to "$fromX" "$fromY" "$toX" "$toY"
# The other window stands right of the game's and keeps the focus for two seconds.
otherX=$((X + WIDTH + 20))
x11 other-window "$otherX" "$Y" 200 200 2 &
other=$!
sleep 0.8
xdotool mousemove "$((otherX + 100))" "$((Y + 100))"
sleep 0.1
xdotool mouseup 1
wait "$other"
# Back in the game's window: the bare pointer wanders over the board where the piece would have gone.
xdotool windowfocus "$window" 2>/dev/null
for dy in 0 -40 -80 -40 0; do
    xdotool mousemove "$((X + toX))" "$((Y + toY + dy))"
    sleep 0.1
done
sleep 0.5
finish_game

python3 - "$WORK/state.json" "$WORK/layout.json" <<'PY' || fail "the drag did not end with the focus"
import json, sys
state, probe = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
if state["score"] != 0:
    sys.exit("the piece was placed: score %d" % state["score"])
slot, home = state["screen"]["slots"][1], probe["screen"]["slots"][1]
if slot is None:
    sys.exit("tray slot 1 is empty")
if abs(slot[0] - home[0]) > 3 or abs(slot[1] - home[1]) > 3:
    sys.exit("the piece is at %s, not back in its slot at %s" % (slot, home))
print("window_focus_loss: the piece is back in its slot, nothing placed")
PY
echo "window_focus_loss: passed"
