#!/bin/sh
# The real message window of the whole-client check under a virtual X server: pellinor-check
# saves a picture of it once shown. The picture must be the window, with the red of an error and
# the blue of a warning in it.
#   check_window_test.sh TOOL CLIENT_FILE PNG_READER [TOOL_OPTION...]
tool=$1 client=$2 reader=$3
shift 3
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$tool" --fenster --bild "$tmp/fenster.png" "$@" "$client" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1: $(cat "$tmp/err")" >&2; exit 1; }
info=$(python3 "$reader" "$tmp/fenster.png") || exit 1
echo "$info"
case $info in
    527x315\ *) ;;
    *) echo "FAIL: not the window's size: $info" >&2; exit 1 ;;
esac
colours=$(echo "$info" | sed 's/.*Farben=\([0-9]*\).*/\1/')
[ "$colours" -ge 20 ] || { echo "FAIL: a blank picture ($colours colours)" >&2; exit 1; }
echo "$info" | grep -q "rot=1 blau=1" || { echo "FAIL: no red error and blue warning in the picture" >&2; exit 1; }
exit 0
