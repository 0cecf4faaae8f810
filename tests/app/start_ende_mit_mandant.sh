#!/usr/bin/env bash
# The end of a run with a client open: the program ends without tearing down its objects one by
# one, so whatever the run keeps must be kept before that. Started as the start benchmark starts it
# (offscreen, the splash's wait 0), with last time's client named in the settings: the run opens
# the client, ends by itself once the main window shows, and leaves neither the client's lock nor
# the single-instance lock behind; the settings hold the opened client at the head of the recent files, the log the start.
#   start_ende_mit_mandant.sh START_PROGRAM CLIENT_TOOL CLIENT_INPUT LOG SETTINGS
set -euo pipefail
program="$1"
client_tool="$2"
eingabe="$3"
log="$4"
einstellungen="$5"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"
export XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/.config/Pelnor15" "$work/mandanten"
mandant="$work/mandanten/familie.qdr"
"$client_tool" write "$eingabe" "$mandant"
ini="$HOME/.config/Pelnor15/Pelnor15.ini"
cp "$einstellungen" "$ini"
printf 'MandantZuleztOpen=%s\n' "$mandant" >> "$ini"
: > "$work/marke"
timeout 60 "$program"
[ "$log" -nt "$work/marke" ] || { echo "the log was not written: $log"; exit 1; }
tail -n 20 "$log" | grep -q "\*\*\* Programmstart \*\*\*" || { echo "no start in the log's last lines"; exit 1; }
if ls -A "$work/mandanten" | grep -q '\.lock$'; then
  echo "the client's lock is left behind: $(ls -A "$work/mandanten")"; exit 1
fi
[ ! -e "$XDG_RUNTIME_DIR/Pelnor15/Pelnor.lock" ] || { echo "the single-instance lock is left behind"; exit 1; }
# Opening the client put it at the head of the recent files, before last time's first.
grep -qx "File1=$mandant" "$ini" && grep -qx "File2=$(grep '^File1=' "$einstellungen" | cut -d= -f2-)" "$ini" \
  || { echo "the settings lack the opened client:"; cat "$ini"; exit 1; }
echo "the run opened the client and ended without leaving a lock behind"
