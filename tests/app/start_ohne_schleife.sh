#!/usr/bin/env bash
# The program's start as the start benchmark runs it (offscreen, the splash's wait 0, the settings
# of its fixture, without the start screen): the run ends by itself once the main window shows, with exit code 0 and its start in the log, and the
# single-instance lock lay in the runtime folder and is gone afterwards.
set -euo pipefail
program="$1"
log="$2"
einstellungen="$3"
source "$(dirname "$0")/startumgebung.sh" "$einstellungen"
: > "$work/marke"
timeout 60 "$program"
[ "$log" -nt "$work/marke" ] || { echo "the log was not written: $log"; exit 1; }
tail -n 20 "$log" | grep -q "\*\*\* Programmstart \*\*\*" || { echo "no start in the log's last lines"; exit 1; }
[ -d "$XDG_RUNTIME_DIR/Pelnor15" ] || { echo "no lock folder in the runtime folder"; exit 1; }
[ ! -e "$XDG_RUNTIME_DIR/Pelnor15/Pelnor.lock" ] || { echo "the lock is left behind"; exit 1; }
[ ! -e "$HOME/.local/share/Pelnor15/Pelnor.lock" ] || { echo "the lock lay in the data folder"; exit 1; }
echo "the start ended by itself after the main window showed"
