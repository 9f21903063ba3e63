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
for tool in xvfb-run xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window_drag: skipped, $tool is not installed (the test needs xvfb-run, xdotool and python3)"
        exit 77
    fi
done

if [ "${WINDOW_DRAG_INSIDE:-}" != 1 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    WINDOW_DRAG_INSIDE=1 WORK="$work" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$coral"
    exit $?
fi

# From here on we run inside the virtual display.
fail() {
    echo "window_drag: FAILED: $*"
    [ -f "$WORK/game.log" ] && { echo "--- game log"; tail -n 40 "$WORK/game.log"; }
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null
    exit 1
}

# Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW); xdotool's own
# windowclose destroys the window under the program instead.
close_window() {
    python3 - "$1" <<'PY' || return 1
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(ClientMessage)]
x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = ClientMessage(type=33, send_event=1, display=display, window=window, format=32,
                      message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

# As the README starts it: the simulated host answers at once, so the loading screen goes after a second.
scenario="$(dirname "$0")/../../host/desktop_scenario.txt"
"$coral" --data-dir "$WORK/data" --host sim --host-scenario "$scenario" --dump-state >"$WORK/state.json" 2>"$WORK/game.log" &
game=$!

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name "Coral Blocks" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no window named Coral Blocks appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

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

close_window "$window" || fail "could not ask the window to close"
for _ in $(seq 1 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not exit within 5 s of its window being closed"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"

python3 - "$WORK/state.json" <<'PY' || fail "the piece was not placed"
import json, sys
state = json.load(open(sys.argv[1]))
# The domino closes row 8: its two squares and the row's ten cells score.
if state["score"] <= 0:
    sys.exit("score %d after the drag" % state["score"])
print("window_drag: placed, score %d" % state["score"])
PY
echo "window_drag: passed"
