#!/usr/bin/env bash
# The program ends when the user closes its main window: started on the X server of
# mit_openbox.sh, its window closed with Alt+F4 as a user would, the process must be gone within
# 20 s (a hang, not a speed goal) with status 0.
#   schliessen.sh PROGRAM
set -uo pipefail
program="$1"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work"
# The settings and data folders of the run go with it: a user's own, named by these variables,
# would reopen that user's last client and change what the run shows.
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" >"$work/program.out" 2>&1 &
pid=$!
# The main window: the program's one visible window of the program's title and a main window's
# width (the splash carries the title too). --all: a window must be the program's AND bear the
# title; xdotool's default takes either, and then counted the start screen of a first start too,
# which may show in the same moment as the main window.
fenster=""
for i in $(seq 1 200); do
  sichtbar=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Pellinor 2015$' 2>/dev/null)
  if [ "$(printf '%s\n' "$sichtbar" | grep -c .)" -eq 1 ]; then
    breite=$(xdotool getwindowgeometry "$sichtbar" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    if [ "${breite:-0}" -ge 600 ]; then
      fenster="$sichtbar"
      break
    fi
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared"; cat "$work/program.out"; exit 1; }
  sleep 0.2
done
[ -n "$fenster" ] || { echo "no main window alone after 40 s"; cat "$work/program.out"; exit 1; }
sleep 3   # the splash's time: the start screen of a first start may still come
# The start screen of a first start is closed first, as the user closes it.
for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -vx "$fenster"); do
  echo "closing \"$(xdotool getwindowname "$w")\" first"
  xdotool windowactivate --sync "$w" 2>/dev/null && xdotool key --clearmodifiers alt+F4
  sleep 1
done
xdotool windowactivate --sync "$fenster"
xdotool key --clearmodifiers alt+F4
for i in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; status=$?
    echo "the program ended with status $status after its window was closed"
    [ "$status" -eq 0 ] || { cat "$work/program.out"; exit 1; }
    exit 0
  fi
  sleep 0.2
done
echo "the program still runs 20 s after its window was closed"
cat "$work/program.out"
exit 1
