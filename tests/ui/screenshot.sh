#!/bin/sh
# Runs the program on the current X display, grabs the screen into a PNG and
# checks that the program was still running when grabbed.
# Usage: screenshot.sh <program> <grabber> <out.png>
set -eu
program=$1
grabber=$2
out=$3
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime "$program" &
pid=$!
# The marker appears as the program starts; give it 30 s on a busy machine.
tries=0
while [ ! -e "$runtime/LexivaneMtx" ] && [ "$tries" -lt 300 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
status=0
"$grabber" "$out" 2500 || status=1
if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before the screen was grabbed" >&2
    status=1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
rm -rf "$runtime"
[ "$status" -eq 0 ] && echo "saved $out"
exit "$status"
