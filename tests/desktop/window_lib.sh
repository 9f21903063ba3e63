# Shared by the desktop tests, which play the game with a real mouse in a real window on a virtual display.
# Source it from a test script after setting `coral`; it runs the script again on an X server of its own,
# then gives start_game (or wait_for_window after starting it yourself), read_geometry, probe_layout,
# control_point, click_control, drag_to, close_window, finish_game and fail.

for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$(basename "$0"): skipped, $tool is not installed (the test needs Xvfb, xdotool and python3)"
        exit 77
    fi
done

if [ "${WINDOW_TEST_INSIDE:-}" != 1 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # On a display of its own (tools/with_display.sh), so that tests side by side, or another program's
    # X server, never share it. Every launch logs its steps, so that the test knows when the window shows
    # its first frame.
    "$(dirname "${BASH_SOURCE[0]}")/../../tools/with_display.sh" \
        env CORAL_LAUNCH_TIMES=1 WINDOW_TEST_INSIDE=1 WORK="$work" "$0" "$@"
    exit $?
fi

test_name=$(basename "$0" .sh)

fail() {
    echo "$test_name: FAILED: $*"
    [ -f "$WORK/game.log" ] && { echo "--- game log"; tail -n 40 "$WORK/game.log"; }
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null
    exit 1
}

# A few calls into libX11 that xdotool has no command for.
x11() {
    python3 - "$@" <<'PY'
import ctypes, sys, time
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(ClientMessage)]
x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
command = sys.argv[1]
if command == "close":
    # Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW); xdotool's own
    # windowclose destroys the window under the program instead.
    window = int(sys.argv[2])
    event = ClientMessage(type=33, send_event=1, display=display, window=window, format=32,
                          message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
elif command == "other-window":
    # Opens another window at x, y, w, h, gives it the keyboard focus and keeps it for the given seconds.
    x, y, w, h, seconds = (int(a) for a in sys.argv[2:7])
    other = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), x, y, w, h, 0, 0, 0xFFFFFF)
    x11.XMapRaised(display, other)
    x11.XSync(display, 0)
    time.sleep(0.2)  # mapped before it can take the focus
    x11.XSetInputFocus(display, other, 1, 0)  # RevertToPointerRoot, CurrentTime
    x11.XSync(display, 0)
    time.sleep(seconds)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

close_window() { x11 close "$1"; }

# Sets X, Y, WIDTH and HEIGHT from the window's geometry on the screen.
read_geometry() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>&1) || fail "could not read the geometry of window $window: $geometry"
    X="" Y="" WIDTH="" HEIGHT=""
    while IFS='=' read -r key value; do
        case "$key" in X | Y | WIDTH | HEIGHT) [[ "$value" =~ ^-?[0-9]+$ ]] && printf -v "$key" '%s' "$value" ;; esac
    done <<<"$geometry"
    [ -n "$X" ] && [ -n "$Y" ] && [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] ||
        fail "the geometry of window $window lacks a position or a size: $geometry"
}

# Waits for the window of the game whose process is `game` to show its first frame: sets window and X, Y,
# WIDTH, HEIGHT. Until then SDL may still be making the window's renderer (which can replace the window),
# so the window is looked for only once the game's log says the frame is on the screen.
wait_for_window() {
    window=""
    local shown=""
    for _ in $(seq 1 200); do
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed a frame"
        if [ -z "$shown" ] && grep -q "launch: first frame shown" "$WORK/game.log" 2>/dev/null; then shown=1; fi
        if [ -n "$shown" ]; then
            # Only a window that is mapped and viewable has a geometry worth reading.
            window=$(xdotool search --onlyvisible --name "Coral Blocks" 2>/dev/null | head -n 1)
            [ -n "$window" ] && break
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || fail "the game showed no first frame within 20 s"
    [ -n "$window" ] || fail "no viewable window named Coral Blocks appeared"
    read_geometry
}

# Starts the game on a fresh data folder with its state dumped at exit, and waits for its window:
# sets game, window and X, Y, WIDTH, HEIGHT.
start_game() {
    # As the README starts it: the simulated host answers at once, so the loading screen goes after a second.
    local scenario="$(dirname "${BASH_SOURCE[0]}")/../../host/desktop_scenario.txt"
    "$coral" --data-dir "$WORK/data" --host sim --host-scenario "$scenario" --dump-state >"$WORK/state.json" 2>"$WORK/game.log" &
    game=$!
    wait_for_window
    sleep 3  # the loading screen goes a second after the host's answer; the first game is already there
}

# The same screen headless gives the same layout: writes where the slots and the cells are to layout.json.
probe_layout() {
    "$coral" --headless --window-layout --size "${WIDTH}x${HEIGHT}" --frames 10 --data-dir "$WORK/probe" --dump-state >"$WORK/layout.json" 2>/dev/null ||
        fail "the layout probe did not run"
}

# Where the layout probe (layout.json, from --dump-state) puts a named control, as "x y" in the window.
control_point() {
    python3 - "$WORK/layout.json" "$1" <<'PY'
import json, sys
controls = json.load(open(sys.argv[1]))["screen"].get("controls", {})
if sys.argv[2] not in controls:
    sys.exit("no control %s in the layout" % sys.argv[2])
print(*controls[sys.argv[2]])
PY
}

# Clicks the named control of layout.json and waits (half a second unless told).
click_control() {
    local at
    at=$(control_point "$1") || fail "the layout has no $1"
    read -r px py <<<"$at"
    xdotool mousemove "$((X + px))" "$((Y + py))"
    sleep 0.1
    xdotool click 1
    sleep "${2:-0.5}"
}

# Presses at window point (fromX, fromY) and moves to (toX, toY) in steps, leaving the button down.
drag_to() {
    local fromX=$1 fromY=$2 toX=$3 toY=$4 steps=8 i
    xdotool mousemove "$((X + fromX))" "$((Y + fromY))"
    sleep 0.2
    xdotool mousedown 1
    for i in $(seq 1 "$steps"); do
        sleep 0.05
        xdotool mousemove "$((X + fromX + (toX - fromX) * i / steps))" "$((Y + fromY + (toY - fromY) * i / steps))"
    done
    sleep 0.2
}

# Closes the window, waits for the game to exit cleanly and leaves its state in state.json.
finish_game() {
    close_window "$window" || fail "could not ask the window to close"
    for _ in $(seq 1 50); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the game did not exit within 5 s of its window being closed"
    wait "$game"
    local status=$?
    [ "$status" -eq 0 ] || fail "the game exited with status $status"
}
