#!/bin/sh
# The printout through pellinor-page as the PDF command writes it: the "familie" client with
# foreign income (L1 with its appendix, L1i, two L1k). Page counts by pdfinfo, texts by
# pdftotext, page 1 of the L1 printout as a picture in the build folder.
#   druck_tool_test.sh TOOL SOURCE_DIR PROGRAM_DIR OUTPUT_DIR
set -u
tool=$1 src=$2 prog=$3 out=$4
fail=0
client=$src/tests/forms/data/familie-ausland.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
export PELLINOR_PROGRAM_DIR=$prog

failed() { echo "FAIL: $*"; fail=1; }
seiten() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
# The text of page $2 of $1 on one line, blanks and line breaks as single blanks.
seite() { pdftotext -f "$2" -l "$2" "$1" - 2>/dev/null | tr '\n\f' '  ' | tr -s ' '; }
fusszeile='Ausfüllhilfe – kein amtliches Formular'
marke='Kontrollausdruck für Ablage'

# The official printout of L1 with its appendix.
"$tool" --client "$client" --druck --alle --anhang --pdf "$tmp/l1.pdf" L1 >"$tmp/l1.txt" 2>"$tmp/l1.err" \
    || failed "--druck --alle --anhang L1: status $? ($(cat "$tmp/l1.err"))"
anhang=$(sed -n 's/^Formularseiten: 4, Anhangseiten: \([0-9]*\)$/\1/p' "$tmp/l1.txt")
[ -n "$anhang" ] && [ "$anhang" -ge 1 ] || failed "L1: four form pages and an appendix expected: $(cat "$tmp/l1.txt")"
[ "$(seiten "$tmp/l1.pdf")" = "$((4 + ${anhang:-0}))" ] || failed "L1: pdfinfo counts $(seiten "$tmp/l1.pdf") pages"
pdfinfo "$tmp/l1.pdf" | grep -q '^Title: *Steuerformular$' || failed "L1: the PDF's title is not Steuerformular"
n=1
while [ $n -le "$(seiten "$tmp/l1.pdf")" ]; do
    seite "$tmp/l1.pdf" $n | grep -qF "$fusszeile" || failed "L1 page $n without the foot line"
    seite "$tmp/l1.pdf" $n | grep -qF "$marke" && failed "L1 page $n: the official printout carries the mark"
    n=$((n + 1))
done
seite "$tmp/l1.pdf" 1 | grep -qF 'H U B E R' || failed "L1 page 1: the name is not spaced over its cells"
seite "$tmp/l1.pdf" 1 | grep -qF 'M A R I A' || failed "L1 page 1: the first name is not spaced over its cells"
seite "$tmp/l1.pdf" 5 | grep -qF 'Erläuterung zur Arbeitnehmerveranlagung für 2014 (Anhang zur L1)' \
    || failed "L1 page 5 is not the appendix"
for n in 1 2 3 4; do
    seite "$tmp/l1.pdf" $n | grep -qF 'Anhang zur L1' && failed "L1 page $n holds the appendix"
done
pdftoppm -f 1 -l 1 -r 100 -png -singlefile "$tmp/l1.pdf" "$out/L1-Seite1" || failed "pdftoppm of L1 page 1"

# The control copy: the mark on page 1 only, texts as typed.
"$tool" --client "$client" --kontroll --alle --anhang --pdf "$tmp/k.pdf" L1 >/dev/null 2>&1 \
    || failed "--kontroll --alle --anhang L1: status $?"
seite "$tmp/k.pdf" 1 | grep -qF "$marke" || failed "control copy: no mark on page 1"
n=2
while [ $n -le "$(seiten "$tmp/k.pdf")" ]; do
    seite "$tmp/k.pdf" $n | grep -qF "$marke" && failed "control copy: the mark on page $n"
    n=$((n + 1))
done
seite "$tmp/k.pdf" 1 | grep -qF 'Huber' || failed "control copy: the name is spaced"

# The annexes: an L1i of two pages and one L1k of three pages per child, no appendix of their own.
for form in L1i:2 L1k:1:3 L1k:2:3; do
    name=${form%:*} soll=${form##*:}
    "$tool" --client "$client" --druck --alle --anhang --pdf "$tmp/a.pdf" "$name" >"$tmp/a.txt" 2>&1 \
        || failed "--druck --alle $name: status $?"
    [ "$(seiten "$tmp/a.pdf")" = "$soll" ] || failed "$name: $(seiten "$tmp/a.pdf") pages, $soll expected"
    seite "$tmp/a.pdf" 1 | grep -qF "$fusszeile" || failed "$name page 1 without the foot line"
done

# One page, scaled: the control copy at 50 % puts the boxes at half their places.
"$tool" --client "$client" --druck --liste L1 1 >"$tmp/voll" 2>/dev/null || failed "--druck --liste L1 1: status $?"
"$tool" --client "$client" --kontroll --modus 3 --skalierung 50 --liste L1 1 >"$tmp/halb" 2>/dev/null \
    || failed "--kontroll --modus 3 --skalierung 50 --liste L1 1: status $?"
voll=$(awk -F'\t' '$2 == "txt_MandantName" { print $5 }' "$tmp/voll")
halb=$(awk -F'\t' '$2 == "txt_MandantName" { print $5 }' "$tmp/halb")
[ -n "$voll" ] && [ "$(awk -v v="$voll" 'BEGIN { print v / 2 }')" = "$halb" ] \
    || failed "txt_MandantName: width $voll at 100 %, $halb at 50 %"
grep -qP '^1\ttxt_MandantName\t.*\tH U B E R$' "$tmp/voll" || failed "--liste: txt_MandantName not spaced"

# A target that cannot be written: status 1, nothing left behind, an older file unchanged.
mkdir "$tmp/ordner"
"$tool" --client "$client" --druck --pdf "$tmp/ordner" L1 1 >/dev/null 2>&1
[ $? = 1 ] || failed "a folder as PDF target: status not 1"
echo alt >"$tmp/alt.pdf"
"$tool" --client "$client" --druck --pdf "$tmp/alt.pdf" L1 9 >/dev/null 2>&1
[ $? = 1 ] || failed "page 9 of L1: status not 1"
[ "$(cat "$tmp/alt.pdf")" = alt ] || failed "a failed printout changed the older file"
[ "$(ls -A "$tmp/ordner")" = "" ] || failed "a failed printout left files"

[ $fail = 0 ] && echo "druck_tool_test: ok"
exit $fail
