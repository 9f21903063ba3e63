#!/bin/bash
# A window of a landscape shape keeps the game in a portrait column: starts the game on a virtual X display,
# resizes its window to 900x600, checks that the board keeps a phone's proportion in the middle of the
# window instead of shrinking to nothing, and plays the tutorial's first move there with the mouse.
#
#   window_resize.sh path/to/coral
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or python3 on this machine).
set -u

coral=${1:?usage: window_resize.sh path/to/coral}
source "$(dirname "$0")/window_lib.sh"

start_game
xdotool windowsize "$window" 900 600
sleep 1
read_geometry
[ "$WIDTH" -eq 900 ] && [ "$HEIGHT" -eq 600 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 900x600"
probe_layout
read -r fromX fromY toX toY < <(python3 - "$WORK/layout.json" <<'PY'
import json, sys
screen = json.load(open(sys.argv[1]))["screen"]
cells, slot = screen["cells"], screen["slots"][1]
if slot is None:
    sys.exit("tray slot 1 is empty")
# A 4:3 column of 450x600 holds the board: its cells about 240 pixels apart end to end (the whole window
# gave 190), centred in the 900 wide window.
across = cells[9][0] - cells[0][0]
middle = (cells[0][0] + cells[9][0]) / 2
if not 220 <= across <= 300:
    sys.exit("the board's cells span %d pixels across in a 600 high window" % across)
if abs(middle - 450) > 3:
    sys.exit("the board's middle is at x %d, not the window's middle" % middle)
a, b = cells[84], cells[85]
print(slot[0], slot[1], (a[0] + b[0]) // 2, (a[1] + b[1]) // 2 + screen["liftPx"])
PY
) || fail "the board is not framed in a portrait column"

drag_to "$fromX" "$fromY" "$toX" "$toY"
xdotool mouseup 1
sleep 1
finish_game

python3 - "$WORK/state.json" <<'PY' || fail "the piece was not placed in the resized window"
import json, sys
state = json.load(open(sys.argv[1]))
if state["score"] <= 0:
    sys.exit("score %d after the drag" % state["score"])
print("window_resize: placed in the 900x600 window, score %d" % state["score"])
PY
echo "window_resize: passed"
