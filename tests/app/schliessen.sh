#!/usr/bin/env bash
# The program ends when the user closes its main window: started on the X server of
# mit_openbox.sh, its window closed with Alt+F4 as a user would, the process must be gone within
# 20 s (a hang, not a speed goal) with status 0.
# With "mit-fenstern", the windows that stand beside the main window are open when it closes: the
# wizard opens at the start (the setting "Assistent"), is closed with its close box and "Nein",
# which leaves its summary beside the main window, and F1 opens the help window. A picture of the
# screen before the close is left as BILD.
#   schliessen.sh PROGRAM [mit-fenstern BILD]
set -uo pipefail
program="$1"
modus="${2:-}"
bild="${3:-}"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work"
# The settings and data folders of the run go with it: a user's own, named by these variables,
# would reopen that user's last client and change what the run shows.
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "$modus" = "mit-fenstern" ]; then
  mkdir -p "$XDG_CONFIG_HOME/Pelnor15"
  printf '[Settings]\nAssistent=1\n' >"$XDG_CONFIG_HOME/Pelnor15/Pelnor15.ini"
fi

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

# The visible windows of the program beside the main window, one id a line.
andere() { xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -vx "$fenster"; }
# The first visible window of the program whose title matches, within 40 s; "" when none came.
warte_auf() {
  local w
  for i in $(seq 1 200); do
    w=$(xdotool search --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.2
  done
}

if [ "$modus" = "mit-fenstern" ]; then
  # The start screen of a first start comes before the wizard; it is closed as the user closes it.
  assistent=""
  for i in $(seq 1 60); do
    assistent=$(xdotool search --onlyvisible --pid "$pid" --name ' - Assistent$' 2>/dev/null | head -n1)
    [ -n "$assistent" ] && break
    for w in $(andere); do
      echo "closing \"$(xdotool getwindowname "$w")\" first"
      xdotool windowactivate --sync "$w" 2>/dev/null && xdotool key --clearmodifiers alt+F4
    done
    sleep 1
  done
  [ -n "$assistent" ] || { echo "the wizard did not open at the start"; cat "$work/program.out"; exit 1; }
  xdotool windowactivate --sync "$assistent"
  xdotool key --clearmodifiers alt+F4
  # "Wollen Sie die Werte des Assistenten in den Pellinor 2015 übernehmen?" - "Nein".
  frage=""
  for i in $(seq 1 100); do
    frage=$(andere | grep -vx "$assistent" | head -n1)
    [ -n "$frage" ] && break
    sleep 0.2
  done
  [ -n "$frage" ] || { echo "the wizard's close asked nothing"; cat "$work/program.out"; exit 1; }
  xdotool windowactivate --sync "$frage" 2>/dev/null
  xdotool key --clearmodifiers n
  zusammenfassung=$(warte_auf 'Assistent-Zusammenfassung$')
  [ -n "$zusammenfassung" ] || { echo "the wizard's summary did not open"; cat "$work/program.out"; exit 1; }
  xdotool windowactivate --sync "$fenster"
  xdotool key --clearmodifiers F1
  hilfe=$(warte_auf ' - Hilfe$')
  [ -n "$hilfe" ] || { echo "F1 opened no help window"; cat "$work/program.out"; exit 1; }
  sleep 1
  echo "open before the close: $(andere | while read -r w; do printf '"%s" ' "$(xdotool getwindowname "$w")"; done)"
  [ -z "$bild" ] || { mkdir -p "$(dirname "$bild")" && import -window root "$bild"; } || echo "no picture of the screen"
else
  sleep 3   # the splash's time: the start screen of a first start may still come
  # The start screen of a first start is closed first, as the user closes it.
  for w in $(andere); do
    echo "closing \"$(xdotool getwindowname "$w")\" first"
    xdotool windowactivate --sync "$w" 2>/dev/null && xdotool key --clearmodifiers alt+F4
    sleep 1
  done
fi
xdotool windowactivate --sync "$fenster"
xdotool key --clearmodifiers alt+F4
gefragt=0
for i in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; status=$?
    echo "the program ended with status $status after its window was closed"
    [ "$status" -eq 0 ] || { cat "$work/program.out"; exit 1; }
    exit 0
  fi
  # The save question, where the start left the client changed, carries the program's title:
  # "Nein".
  if [ "$gefragt" = 0 ]; then
    frage=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Pellinor 2015$' 2>/dev/null | grep -vx "$fenster" | head -n1)
    if [ -n "$frage" ]; then
      echo "answering the save question with \"Nein\""
      xdotool windowactivate --sync "$frage" 2>/dev/null && xdotool key --clearmodifiers n
      gefragt=1
    fi
  fi
  sleep 0.2
done
echo "the program still runs 20 s after its window was closed; still open:"
for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
  echo "  \"$(xdotool getwindowname "$w")\""
done
cat "$work/program.out"
exit 1
