#!/usr/bin/env bash
# The program's start as the start benchmark runs it (offscreen, the splash's wait 0, the settings
# of its fixture, without the start screen): the run ends by itself once the main window shows, with exit code 0 and its start in the log, and the
# single-instance lock lay in the runtime folder and is gone afterwards.
# With a client tool and a client's input, last time's client is a file written from that input:
# the run opens it and puts it at the head of the recent files, and its end leaves the client's
# lock behind no more than its own.
#   start_ohne_schleife.sh START_PROGRAM LOG SETTINGS [CLIENT_TOOL CLIENT_INPUT]
set -euo pipefail
program="$1"
log="$2"
einstellungen="$3"
client_tool="${4:-}"
eingabe="${5:-}"
source "$(dirname "$0")/startumgebung.sh" "$einstellungen"
ini="$HOME/.config/Pelnor15/Pelnor15.ini"
mandant=
if [ -n "$client_tool" ]; then
  mkdir "$work/mandanten"
  mandant="$work/mandanten/familie.qdr"
  "$client_tool" write "$eingabe" "$mandant"
  printf 'MandantZuleztOpen=%s\n' "$mandant" >> "$ini"
fi
: > "$work/marke"
timeout 60 "$program"
[ "$log" -nt "$work/marke" ] || { echo "the log was not written: $log"; exit 1; }
tail -n 20 "$log" | grep -q "\*\*\* Programmstart \*\*\*" || { echo "no start in the log's last lines"; exit 1; }
[ -d "$XDG_RUNTIME_DIR/Pelnor15" ] || { echo "no lock folder in the runtime folder"; exit 1; }
[ ! -e "$XDG_RUNTIME_DIR/Pelnor15/Pelnor.lock" ] || { echo "the lock is left behind"; exit 1; }
[ ! -e "$HOME/.local/share/Pelnor15/Pelnor.lock" ] || { echo "the lock lay in the data folder"; exit 1; }
if [ -n "$mandant" ]; then
  if ls -A "$work/mandanten" | grep -q '\.lock$'; then
    echo "the client's lock is left behind: $(ls -A "$work/mandanten")"; exit 1
  fi
  # Opening the client put it at the head of the recent files, before last time's first.
  grep -qx "File1=$mandant" "$ini" && grep -qx "File2=$(grep '^File1=' "$einstellungen" | cut -d= -f2-)" "$ini" \
    || { echo "the settings lack the opened client:"; cat "$ini"; exit 1; }
  echo "the run opened last time's client and left no lock behind"
fi
echo "the start ended by itself after the main window showed"
