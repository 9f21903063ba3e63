#!/bin/bash
# Plays the first move of a new player with a real mouse in a real window: starts the game on a virtual X
# display, drags the tutorial's domino from tray slot 1 onto the gap it fills (cells 84 and 85 of the
# bottom rows), closes the window the way a window manager does, and checks that the game placed the piece
# and exited cleanly.
#
#   window_drag.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no xvfb-run, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_drag.sh path/to/coral}
name=window_drag
. "$(dirname "$0")/window_common.sh"
# Runs this script again inside a virtual display, or skips; from here on we run inside it.
inside_virtual_display "$0" "$coral"

# As the README starts it: the simulated host answers at once, so the loading screen goes after a second.
scenario="$(dirname "$0")/../../host/desktop_scenario.txt"
"$coral" --data-dir "$WORK/data" --host sim --host-scenario "$scenario" --dump-state >"$WORK/state.json" 2>"$WORK/game.log" &
game=$!

wait_for_window

# The same screen headless gives the same layout: ask it where the slot and the cells are.
"$coral" --headless --size "${WIDTH}x${HEIGHT}" --frames 10 --data-dir "$WORK/probe" --dump-state >"$WORK/layout.json" 2>/dev/null ||
    fail "the layout probe did not run"
read -r fromX fromY toX toY < <(python3 - "$WORK/layout.json" <<'PY'
import json, sys
screen = json.load(open(sys.argv[1]))["screen"]
slot, a, b = screen["slots"][1], screen["cells"][84], screen["cells"][85]
if slot is None:
    sys.exit("tray slot 1 is empty")
# The piece's middle goes between the two cells; the dragged piece rides above the pointer.
print(slot[0], slot[1], (a[0] + b[0]) // 2, (a[1] + b[1]) // 2 + screen["liftPx"])
PY
) || fail "the layout probe gave no slot and cells"

sleep 3  # the loading screen goes a second after the host's answer; the first game is already there
xdotool mousemove "$((X + fromX))" "$((Y + fromY))"
sleep 0.2
xdotool mousedown 1
steps=8
for i in $(seq 1 "$steps"); do
    sleep 0.05
    xdotool mousemove "$((X + fromX + (toX - fromX) * i / steps))" "$((Y + fromY + (toY - fromY) * i / steps))"
done
sleep 0.2
xdotool mouseup 1
sleep 1

close_and_wait

python3 - "$WORK/state.json" <<'PY' || fail "the piece was not placed"
import json, sys
state = json.load(open(sys.argv[1]))
# The domino closes row 8: its two squares and the row's ten cells score.
if state["score"] <= 0:
    sys.exit("score %d after the drag" % state["score"])
print("window_drag: placed, score %d" % state["score"])
PY
echo "window_drag: passed"
