#!/bin/sh
# Runs the Windows window's test (lexivane_window_tests.exe) under Wine on a
# virtual X display, and takes a screenshot of the display while the window
# lists "house" in German: BUILD/screenshots/win32-house-german.png. The
# test's output is kept in LOG (BUILD/window-tests.log unless given); when a
# test fails, its name is repeated at the end.
#   tests/win32/ui_test.sh BUILD [LOG]
# Uses the caller's Wine settings (WINEPREFIX and so on); no Wine server may
# be running for that prefix, so the window's desktop opens on this display.
set -eu
BUILD="$(cd "$1" && pwd)"
SHOTS="$BUILD/screenshots"
LOG="${2:-$BUILD/window-tests.log}"
mkdir -p "$SHOTS"
mkdir -p "$(dirname "$LOG")"
rm -f "$SHOTS/ready" "$SHOTS/done" "$SHOTS/ended"
LEXIVANE_SCREENSHOT_READY=$(winepath -w "$SHOTS/ready" 2>/dev/null)
LEXIVANE_SCREENSHOT_DONE=$(winepath -w "$SHOTS/done" 2>/dev/null)
export LEXIVANE_SCREENSHOT_READY LEXIVANE_SCREENSHOT_DONE SHOTS BUILD LOG
wineserver -k 2>/dev/null || true
wineserver -w
status=0
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    (
        # Until the test is ready for the screenshot, or has ended without.
        i=0
        while [ ! -f "$SHOTS/ready" ] && [ ! -f "$SHOTS/ended" ] && [ $i -lt 1800 ]; do
            sleep 0.1
            i=$((i + 1))
        done
        if [ -f "$SHOTS/ready" ]; then
            sleep 0.5
            import -window root "$SHOTS/win32-house-german.png"
        fi
        touch "$SHOTS/done"
    ) &
    wine "$BUILD/bin/lexivane_window_tests.exe" >"$LOG" 2>&1
    status=$?
    touch "$SHOTS/ended"
    wait
    wineserver -k 2>/dev/null || true
    exit $status' || status=$?
rm -f "$SHOTS/ready" "$SHOTS/done" "$SHOTS/ended"
cat "$LOG"
if [ "$status" -ne 0 ]; then
    echo "ui_test.sh: the window tests failed (exit $status); the output is in $LOG:" >&2
    grep -F '[  FAILED  ]' "$LOG" | sort -u >&2 || true
fi
if [ -f "$SHOTS/win32-house-german.png" ]; then
    echo "ui_test.sh: screenshot in $SHOTS/win32-house-german.png"
fi
exit $status
