#!/usr/bin/env bash
# Runs a command on an X server of its own: a virtual screen of 1280x1024 at 24 bits (Xvfb) that no other
# program on the machine shares. The server picks a free display number itself and names it on a pipe
# (-displayfd); a number chosen beforehand, as xvfb-run -a does from lock files that another program's
# private temporary folder hides, can be one another server already serves.
#
#   tools/with_display.sh COMMAND [ARG...]
#
# Exit status: the command's; 1 (with a line saying why) when no server could be started.
set -u
if (($# == 0)); then
    echo "usage: tools/with_display.sh COMMAND [ARG...]" >&2
    exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "with_display: Xvfb is not installed (tools/setup.sh installs it)" >&2
    exit 1
fi
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
display=""
for _ in $(seq 1 100); do
    read -r display <"$scratch/display" || true
    [ -n "$display" ] && break
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "with_display: Xvfb ended before it named its display: $(tr '\n' ' ' <"$scratch/xvfb.log")" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "with_display: Xvfb named no display within 10 s" >&2
    exit 1
fi
DISPLAY=":$display" "$@"
