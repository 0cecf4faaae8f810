#!/bin/sh
# The tool pellinor-page: the check of the shipped and of a broken forms database, the box list
# of a filled page, the nine pages of the "familie" client as pictures, and its exit statuses.
#   page_tool_test.sh TOOL SOURCE_DIR PROGRAM_DIR OUTPUT_DIR
set -u
tool=$1 src=$2 prog=$3 out=$4
fail=0
check() { # description, expected status, actual status
    if [ "$2" != "$3" ]; then echo "FAIL: $1: status $3, expected $2"; fail=1; fi
}
familie=$src/tests/calc/data/familie.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

PELLINOR_PROGRAM_DIR=$prog "$tool" --pruefen >"$tmp/pruefen" 2>/dev/null
check "--pruefen on the shipped database" 0 $?
if [ -s "$tmp/pruefen" ]; then echo "FAIL: the shipped database has problems:"; cat "$tmp/pruefen"; fail=1; fi

# A broken copy: each change must come back with its table and row.
mkdir "$tmp/kaputt"
cp "$prog/mfaurrlo.dll" "$tmp/kaputt/"
python3 - "$tmp/kaputt/mfaurrlo.dll" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for sql in [
    "UPDATE Felder SET x = 11000 WHERE FeldName = 'MandantName'",
    "UPDATE Felder SET FeldName = 'Mandantvorname' WHERE FeldName = 'MandantVorname'",
    "UPDATE Felder SET Wert_ist = 'KZ456 + Fehlt' WHERE FeldName = 'KZ455'",
    "UPDATE Felder SET Wert_ist = 'KZ459 + 1' WHERE FeldName = 'KZ458'",
    "UPDATE Felder SET Wert_ist = 'KZ458 + 1' WHERE FeldName = 'KZ459'",
    "UPDATE Felder SET Optionsgruppe = 'Allein' WHERE FeldName = 'MandantSexW'",
    "UPDATE Felder SET Y = 16450 WHERE FeldName = 'Barauszahlung'",
    "UPDATE Felder SET x = 8000 WHERE FeldName = 'KZ725'",
    "UPDATE Felder SET maxLaenge = 40 WHERE FeldName = 'MandantOrt'",
    "UPDATE Felder SET Y = 1630 WHERE FeldName = 'FaNr' AND FormularKuerzel = 'L1i'",
    "UPDATE Felder SET FeldTyp = 'Knopf' WHERE FeldName = 'MandantTitel'",
    "UPDATE Felder SET FeldTyp = NULL WHERE FeldName = 'MandantPLZ'",
    "UPDATE Felder SET Format = NULL WHERE FeldName = 'MandantHausNr'",
    "UPDATE Felder SET maxLaenge = 2147483647 WHERE FormularKuerzel = 'L1k' AND FeldName = 'FaKuerzel'",
]:
    c.execute(sql)
c.commit()
PY
PELLINOR_PROGRAM_DIR=$tmp/kaputt "$tool" --pruefen >"$tmp/kaputt.txt" 2>/dev/null
check "--pruefen on a broken database" 1 $?
for erwartet in \
    'Felder (L1, Zeile 7, "MandantName"): liegt nicht ganz auf der Seite' \
    'Felder (L1, Zeile 6, "Mandantvorname"): keine Box, die der Formularinhalt schreibt' \
    'Felder (L1): die Box "MandantVorname" fehlt' \
    'die Formel nennt "Fehlt", keine Box des Formulars' \
    '"KZ458"): die Formel bezieht sich über andere Boxen auf sich selbst' \
    'Felder (L1): die Optionsgruppe "Allein" hat nur eine Box' \
    '"Barauszahlung"): liegt im untersten Zentimeter der Seite' \
    '"KZ725"): die Kennzahl 725 steht nicht links daneben' \
    '"MandantOrt"): 40 Zellen zu 192 Twips sind breiter als die Box' \
    'Felder (L1i, Zeile 1, "FaKuerzel"): überdeckt die Box "FaNr"' \
    '"MandantTitel"): unbekannter FeldTyp "Knopf"' \
    'Felder (L1, "MandantPLZ"): FeldTyp fehlt' \
    'Felder (L1, "MandantHausNr"): Format fehlt' \
    'L1k: lässt sich nicht laden: 3001 - Der Wert 2147483647 liegt nicht zwischen 0 und 1000'; do
    grep -qF "$erwartet" "$tmp/kaputt.txt" || { echo "FAIL: missing problem: $erwartet"; fail=1; }
done

# Thousands of boxes piled in one place: the overlaps of a form are listed up to a cap, with one
# line that says the search stopped (every pair listed took gigabytes).
mkdir "$tmp/stapel"
cp "$prog/mfaurrlo.dll" "$tmp/stapel/"
python3 - "$tmp/stapel/mfaurrlo.dll" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
spalten = [r[1] for r in c.execute("PRAGMA table_info(Felder)")]
liste = ", ".join('"%s"' % s for s in spalten)
auswahl = ", ".join("'Stapel' || ?" if s == "FeldName" else '"%s"' % s for s in spalten)
for i in range(3000):
    c.execute(f"INSERT INTO Felder ({liste}) SELECT {auswahl} FROM Felder "
              "WHERE FormularKuerzel = 'L1i' AND FeldName = 'FaNr'", (str(i),))
c.commit()
PY
PELLINOR_PROGRAM_DIR=$tmp/stapel "$tool" --pruefen >"$tmp/stapel.txt" 2>/dev/null
check "--pruefen on piled boxes" 1 $?
anzahl=$(grep -c 'überdeckt' "$tmp/stapel.txt")
[ "$anzahl" -le 100 ] || { echo "FAIL: $anzahl overlaps listed, at most 100 expected"; fail=1; }
grep -qF 'Felder (L1i): nach 100 Überdeckungen werden weitere nicht mehr gesucht' "$tmp/stapel.txt" \
    || { echo "FAIL: the cap on overlaps is not said"; fail=1; }

PELLINOR_PROGRAM_DIR=$prog "$tool" --client "$familie" --liste L1 1 >"$tmp/liste" 2>/dev/null
check "--liste L1 1" 0 $?
grep -qP '^MandantName\tTextbox\t\d+\t\d+\t\d+\t\d+\tHuber$' "$tmp/liste" || { echo "FAIL: MandantName Huber not listed"; fail=1; }
grep -qP '^MandantVorname\tTextbox(\t\d+){4}\tMaria$' "$tmp/liste" || { echo "FAIL: MandantVorname Maria not listed"; fail=1; }
grep -qP '^AVAB\tCheckbox(\t\d+){4}\tX$' "$tmp/liste" || { echo "FAIL: AVAB not ticked"; fail=1; }
grep -qP '^FBAnzahlKinder\tTextbox(\t\d+){4}\t02$' "$tmp/liste" || { echo "FAIL: FBAnzahlKinder 02 not listed"; fail=1; }

mkdir -p "$out"
for seite in "L1 1" "L1 2" "L1 3" "L1 4" "L1i 1" "L1i 2" "L1k:1 1" "L1k:1 2" "L1k:1 3"; do
    set -- $seite
    name=$(echo "$1-$2" | tr ':' '_')
    PELLINOR_PROGRAM_DIR=$prog "$tool" --client "$familie" --png "$out/$name.png" $1 $2 2>/dev/null
    check "page $seite" 0 $?
    [ -s "$out/$name.png" ] || { echo "FAIL: no picture of $seite"; fail=1; }
done
PELLINOR_PROGRAM_DIR=$prog "$tool" --client "$familie" --pdf "$out/L1-1.pdf" --namen L1 1 2>/dev/null
check "PDF of L1 page 1" 0 $?
head -c 5 "$out/L1-1.pdf" | grep -q '%PDF-' || { echo "FAIL: no PDF"; fail=1; }

PELLINOR_PROGRAM_DIR=$prog "$tool" E1 1 2>"$tmp/err"; check "unknown form" 1 $?
grep -q "unbekanntes Formular" "$tmp/err" || { echo "FAIL: no message for an unknown form"; fail=1; }
PELLINOR_PROGRAM_DIR=$prog "$tool" L1 5 2>"$tmp/err"; check "unknown page" 1 $?
grep -q "hat keine Seite 5" "$tmp/err" || { echo "FAIL: no message for an unknown page"; fail=1; }
PELLINOR_PROGRAM_DIR=$prog "$tool" L1k:3 1 2>/dev/null; check "unknown instance" 1 $?
PELLINOR_PROGRAM_DIR=$prog "$tool" --png /nicht/da/x.png L1 1 2>"$tmp/err"; check "unwritable output" 1 $?
grep -q "lässt sich nicht schreiben" "$tmp/err" || { echo "FAIL: no message for an unwritable output"; fail=1; }
printf 'Namestpfl=Huber\nkein Gleichheitszeichen\n' >"$tmp/schlecht.txt"
PELLINOR_PROGRAM_DIR=$prog "$tool" --client "$tmp/schlecht.txt" L1 1 2>"$tmp/err"; check "bad client line" 2 $?
grep -q "Zeile 2: " "$tmp/err" || { echo "FAIL: the bad line is not named"; fail=1; }
exit $fail
