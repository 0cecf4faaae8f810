#!/bin/sh
# Runs a command on an X server of its own with the openbox window manager, as a user's desktop
# frames, places and activates windows. Exits 77 (CTest's skip code) with a message when no X
# server can be started here; a missing openbox or xdotool is a failure, since the tests that
# use this need them.
#   mit_openbox.sh COMMAND [ARGS...]
# The screen is PELLINOR_BILDSCHIRM (width x height) when set, else 1280x1000.
set -u

for werkzeug in Xvfb openbox xdotool; do
  if ! command -v "$werkzeug" >/dev/null 2>&1; then
    echo "mit_openbox: $werkzeug is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

ordner=$(mktemp -d)
trap 'kill "$wm" "$xserver" 2>/dev/null; wait 2>/dev/null; rm -rf "$ordner"' EXIT INT TERM

# -displayfd: the server chooses a free display and writes its number when it accepts clients.
Xvfb -displayfd 3 -screen 0 "${PELLINOR_BILDSCHIRM:-1280x1000}x24" -nolisten tcp 3>"$ordner/display" 2>"$ordner/xvfb.log" &
xserver=$!
wm=""
i=0
while [ ! -s "$ordner/display" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$xserver" 2>/dev/null; then
    echo "mit_openbox: SKIP: Xvfb could not start here:" >&2
    cat "$ordner/xvfb.log" >&2
    exit 77
  fi
  sleep 0.1
done
DISPLAY=":$(head -n1 "$ordner/display")"
export DISPLAY

openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
wm=$!
# The window manager is ready when it has announced itself on the root window.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "mit_openbox: openbox did not start:" >&2
    cat "$ordner/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
