#!/bin/sh
# pellinor-client on the calculator's client files: a written client shows the same tables after
# the program opened and saved it again, its stored fields compute the same assessment as the
# input they came from, and refused input ends with the documented exit statuses.
#   client_tool_test.sh CLIENT_TOOL CALC_TOOL CALC_DATA_FOLDER
client=$1 calc=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
status_of() {
    "$@" >"$work/out" 2>"$work/err"
    echo $?
}

# Write, show, copy (open and Save as), show: the same tables.
"$client" write "$data/familie.txt" "$work/familie.qdr" || fail "write familie"
"$client" show "$work/familie.qdr" >"$work/familie.show" || fail "show familie"
"$client" copy "$work/familie.qdr" "$work/kopie.qdr" || fail "copy familie"
"$client" show "$work/kopie.qdr" >"$work/kopie.show" || fail "show kopie"
# Opening rebuilds the enable states from the data: the wage slip without the employer's commuter
# flat rate gets its commuter euro set to 0. Nothing else may differ.
grep -qx 'EinkNsaPendlereuro|1	0' "$work/kopie.show" || fail "familie: the opened copy lacks the commuter euro 0"
grep -vx 'EinkNsaPendlereuro|1	0' "$work/kopie.show" >"$work/kopie.cmp"
cmp -s "$work/familie.show" "$work/kopie.cmp" || fail "familie: the copy shows other tables: $(diff "$work/familie.show" "$work/kopie.cmp" | head -5)"
grep -qx 'NameKind|2	Huber' "$work/familie.show" || fail "familie: the second child's name is not stored"
[ -z "$(ls -A "$work" | grep '\.lock$')" ] || fail "a lock file stayed behind"

# A copy onto a file whose write in place (the forms window's boxes) was cut short: the journal
# beside it belongs to the file the copy replaces. It used to be played into the new file at the
# next open, which then showed the old client. The new client stays, and the journal goes.
"$client" write "$data/einfach.txt" "$work/alt.qdr" || fail "write einfach"
python3 "$(dirname "$0")/abgebrochen.py" "$work/alt.qdr" "$work/ziel.qdr" || fail "no cut write"
[ -s "$work/ziel.qdr-journal" ] || fail "the cut write left no journal"
cp "$work/ziel.qdr-journal" "$work/journal.alt"
"$client" copy "$work/familie.qdr" "$work/ziel.qdr" || fail "copy onto a file with a journal"
[ ! -e "$work/ziel.qdr-journal" ] || fail "the old file's journal stayed beside the copy"
"$client" show "$work/ziel.qdr" >"$work/ziel.show" || fail "show of the copy onto a journal: $(cat "$work/err")"
cmp -s "$work/kopie.show" "$work/ziel.show" || fail "the copy onto a journal shows another client: $(diff "$work/kopie.show" "$work/ziel.show" | head -5)"
# Cut between the rename and the journal's removal: the journal is back beside the new file, and
# no open plays it.
cp "$work/journal.alt" "$work/ziel.qdr-journal"
"$client" show "$work/ziel.qdr" >"$work/ziel.show" 2>"$work/err" || fail "show with the old journal beside: $(cat "$work/err")"
cmp -s "$work/kopie.show" "$work/ziel.show" || fail "the old journal was played into the copy: $(diff "$work/kopie.show" "$work/ziel.show" | head -5)"
[ ! -e "$work/ziel.qdr-journal" ] || fail "the old journal stayed beside the copy after the open"

# Every calculator client: the stored fields compute what the input computes.
for input in "$data"/*.txt; do
    name=$(basename "$input" .txt)
    case $name in fehler*) continue ;; esac
    "$client" write "$input" "$work/$name.qdr" 2>"$work/err" || { fail "$name: write: $(cat "$work/err")"; continue; }
    "$client" fields "$work/$name.qdr" >"$work/$name.fields" || fail "$name: fields"
    "$calc" "$input" >"$work/$name.direct" 2>&1 || fail "$name: pellinor-calc on the input"
    "$calc" "$work/$name.fields" >"$work/$name.saved" 2>&1 || fail "$name: pellinor-calc on the saved fields: $(head -3 "$work/$name.saved")"
    cmp -s "$work/$name.direct" "$work/$name.saved" || fail "$name: other results from the saved file: $(diff "$work/$name.direct" "$work/$name.saved" | head -5)"
done

# Receipts and the selected node travel through the file.
printf 'BetriebName|1=Werkstatt\nBelegEin|1=01.02.2014;20;120,00;7;Erlöse;Rechnung 7\nBelegAus|1=03.02.2014;20;Keiner;60,00;60,00;A1;Büro;Papier\n@AktuelleMaske=Betrieb|1\n' >"$work/belege.txt"
"$client" write "$work/belege.txt" "$work/belege.qdr" || fail "write belege"
"$client" copy "$work/belege.qdr" "$work/belege2.qdr" || fail "copy belege"
"$client" show "$work/belege2.qdr" >"$work/belege.show"
grep -qx '01.02.2014	20	120,00	7	Erlöse	Rechnung 7	1' "$work/belege.show" || fail "belege: income receipt"
grep -qx '03.02.2014	20	Keiner	60,00	60,00	A1	Büro	Papier	1' "$work/belege.show" || fail "belege: expense receipt"
grep -A2 -x '\[AktuelleMaske\]' "$work/belege.show" | grep -qx 'Betrieb|1' || fail "belege: selected node"

# A farm's asset whose list the file holds switched off ("Anlagenverzeichnis erfassen" not
# ticked): the copy names it and keeps its node and value, and so does a copy of the copy.
printf 'BetriebName|1=Hof\nBetriebLuFCheck|1=1\nLFWirtschaftsgut|1=Traktor\n' >"$work/anlage.txt"
"$client" write "$work/anlage.txt" "$work/anlage.qdr" || fail "write anlage"
"$client" copy "$work/anlage.qdr" "$work/anlage2.qdr" 2>"$work/err" || fail "copy anlage"
grep -q 'Ausgeblendete Masken.*LFAbschreib|1.*LFWirtschaftsgut|1 („Traktor“)' "$work/err" || fail "anlage: the asset is not named: $(cat "$work/err")"
"$client" copy "$work/anlage2.qdr" "$work/anlage3.qdr" 2>/dev/null || fail "copy of the copy of anlage"
for datei in anlage2 anlage3; do
    "$client" show "$work/$datei.qdr" >"$work/$datei.show"
    grep -qx 'LFAbschreib|1	LandForst	0	Anlagenverzeichnis Land- und Forstwirtschaft	0' "$work/$datei.show" || fail "$datei: the asset's node went"
    grep -qx 'LFWirtschaftsgut|1	Traktor' "$work/$datei.show" || fail "$datei: the asset's name went"
done

# Exit statuses.
[ "$(status_of "$client" show "$work/gibt-es-nicht.qdr")" = 1 ] || fail "show of a missing file is not 1"
grep -q "konnte nicht gefunden werden" "$work/err" || fail "missing file: no German message"
[ "$(status_of "$client" check "$PELLINOR_PROGRAM_DIR/rire.dll")" = 1 ] || fail "check of the template is not 1"
"$client" write "$data/einfach.txt" "$work/v20.qdr" --version 20 || fail "write --version 20"
[ "$(status_of "$client" check "$work/v20.qdr")" = 1 ] || fail "check of a version-20 file is not 1"
grep -q "Dies ist keine gültige Pellinor 2015 Datei." "$work/err" || fail "version 20: message"
[ "$(status_of "$client" check "$work/familie.qdr")" = 0 ] || fail "check of a client file is not 0"
# A damaged client file: check says what the opener says, not "keine gültige Datei".
cp "$work/familie.qdr" "$work/kaputt.qdr"
truncate -s 8192 "$work/kaputt.qdr"
[ "$(status_of "$client" check "$work/kaputt.qdr")" = 1 ] || fail "check of a damaged file is not 1"
grep -q "ist beschädigt und kann nicht geöffnet werden" "$work/err" || fail "damaged file: not named damaged: $(cat "$work/err")"
[ "$(status_of "$client" write "$data/fehler.txt" "$work/x.qdr")" = 2 ] || fail "bad lines: not 2"
[ ! -e "$work/x.qdr" ] || fail "bad lines: a file was written"
printf 'BelegEin|1=zu;wenig\n' >"$work/schlecht.txt"
[ "$(status_of "$client" write "$work/schlecht.txt" "$work/x.qdr")" = 2 ] || fail "bad receipt line: not 2"
[ "$(status_of "$client" frage)" = 2 ] || fail "unknown command: not 2"
[ "$(PELLINOR_PROGRAM_DIR=/nonexistent status_of "$client" write "$data/einfach.txt" "$work/x.qdr")" = 4 ] || fail "no masks: not 4"

[ $failed -eq 0 ] && echo "client tool: all checks passed"
exit $failed
