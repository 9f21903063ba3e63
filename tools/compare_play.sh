#!/bin/sh
# Plays the same scripted games on two builds and compares what each stored and shows; what it plays, what
# it leaves out and how it judges what was reached is said at the top of tools/compare_play.py.
#
#   tools/compare_play.sh OLD_BINARY NEW_BINARY [SEEDS]
#
# Prints each difference, the seeds that reached each feature and a count; exits 1 when a launch differs,
# a script stops on one build, or a feature was not reached on every seed.
set -eu
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: tools/compare_play.sh OLD_BINARY NEW_BINARY [SEEDS]" >&2
    exit 2
fi
exec python3 "$(dirname "$0")/compare_play.py" "$1" "$2" --seeds "${3:-50}"
