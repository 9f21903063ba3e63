# The helpers of the window tests, sourced once `name` is set: inside_virtual_display (runs the test again
# on a virtual X display with a work folder WORK, or skips it); then, inside, fail, close_window,
# wait_for_window (sets window, X, Y, WIDTH, HEIGHT) and close_and_wait (closes the window and checks that
# the game, whose process is `game`, exits cleanly).

# Exits with the test's status unless already inside the display: 77 when a tool is missing.
inside_virtual_display() {
    for tool in xvfb-run xdotool python3; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$name: skipped, $tool is not installed (the test needs xvfb-run, xdotool and python3)"
            exit 77
        fi
    done
    [ "${WINDOW_TEST_INSIDE:-}" = 1 ] && return 0
    local work status
    work=$(mktemp -d)
    WINDOW_TEST_INSIDE=1 WORK="$work" xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    status=$?
    rm -rf "$work"
    exit "$status"
}

fail() {
    echo "$name: FAILED: $*"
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

# Waits for the game's window and reads where it is.
wait_for_window() {
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --name "Coral Blocks" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window named Coral Blocks appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}

# Closes the window as a window manager does and checks that the game exits cleanly within 5 s.
close_and_wait() {
    close_window "$window" || fail "could not ask the window to close"
    for _ in $(seq 1 50); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the game did not exit within 5 s of its window being closed"
    wait "$game"
    status=$?
    [ "$status" -eq 0 ] || fail "the game exited with status $status"
}
