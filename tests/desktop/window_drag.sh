#!/bin/bash
# Plays the first move of a new player with a real mouse in a real window: starts the game on a virtual X
# display, drags the tutorial's domino from tray slot 1 onto the gap it fills (cells 84 and 85 of the
# bottom rows), closes the window the way a window manager does, and checks that the game placed the piece
# and exited cleanly.
#
#   window_drag.sh path/to/coral [x|y]
#
# With x or y the release is 0.45 of a cell off the gap's middle along that axis, a near miss that must
# still snap onto the gap.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_drag.sh path/to/coral [x|y]}
offAxis=${2:-}
source "$(dirname "$0")/window_lib.sh"

start_game
probe_layout
read -r fromX fromY toX toY < <(python3 - "$WORK/layout.json" "$offAxis" <<'PY'
import json, sys
screen = json.load(open(sys.argv[1]))["screen"]
slot, a, b = screen["slots"][1], screen["cells"][84], screen["cells"][85]
if slot is None:
    sys.exit("tray slot 1 is empty")
# The piece's middle goes between the two cells; the dragged piece rides above the pointer.
x, y = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + screen["liftPx"]
pitch = b[0] - a[0]
if sys.argv[2] == "x":
    x += 0.45 * pitch
elif sys.argv[2] == "y":
    y -= 0.45 * pitch
print(slot[0], slot[1], round(x), round(y))
PY
) || fail "the layout probe gave no slot and cells"

drag_to "$fromX" "$fromY" "$toX" "$toY"
xdotool mouseup 1
sleep 1
finish_game

python3 - "$WORK/state.json" "$test_name" <<'PY' || fail "the piece was not placed"
import json, sys
state = json.load(open(sys.argv[1]))
# The domino closes row 8: its two squares and the row's ten cells score.
if state["score"] <= 0:
    sys.exit("score %d after the drag" % state["score"])
print("%s: placed, score %d" % (sys.argv[2], state["score"]))
PY
echo "$test_name: passed"
