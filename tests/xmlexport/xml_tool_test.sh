#!/bin/sh
# pellinor-xml: the reviewed goldens of the calls and the file (E1 of the three businesses and
# two rentals, clean; U1, E6 and K1 of the VAT, partnership and corporate client, written despite
# their findings; E6, K1 and Verf60 with every box named and from box fixtures), the marks, a date and
# numbers of an E1 as the form build writes them, the findings path without a file, box
# fixtures, the own writers' files (L1 of the family client, of a client whose children's
# insurance numbers are typed as the mask takes them and of a client with umlauts, AS30,
# AS31, AS32, U30, U31) and messages, the schema check of a file, the country codes, and its exit
# statuses, and a VAT client's tax number typed each way its two fields take it.
# Usage: xml_tool_test.sh TOOL SOURCE_DIR PROGRAM_DIR WORK_DIR
set -u
tool=$1; src=$2; prog=$3; work=$4
data=$src/tests/xmlexport/data
forms=$src/tests/forms/data
rm -rf "$work"; mkdir -p "$work"
export PELLINOR_PROGRAM_DIR=$prog
zeit=2015-03-20T09:07:02
fail=0
pruefe() { # name expected-status actual-status
    if [ "$2" != "$3" ]; then echo "$1: status $3, expected $2"; fail=1; fi
}
gleich() { # golden actual
    if ! cmp -s "$1" "$2"; then echo "differs from $1:"; diff "$1" "$2" | head -20; fail=1; fi
}

# The businesses' client types its tax number with the office in front ("03 345/6781", office 03
# chosen): the number's two parts reach the file whole, and the export is clean.
"$tool" e1 --client "$forms/betriebe.txt" --aufrufe --zeit $zeit --datei "$work/betriebe-e1.xml" >"$work/e1.aufrufe" 2>/dev/null
pruefe e1 0 $?
gleich "$data/betriebe-e1.aufrufe" "$work/e1.aufrufe"
gleich "$data/betriebe-e1.xml" "$work/betriebe-e1.xml"
xmllint --noout --nonet --schema "$prog/xmlexport/E1.xsd" "$work/betriebe-e1.xml" 2>/dev/null || { echo "betriebe-e1.xml not valid"; fail=1; }

"$tool" u1 --client "$forms/anhang-u1-e6-k1.txt" --aufrufe --trotzdem --zeit $zeit --datei "$work/anhang-u1.xml" >"$work/u1.aufrufe" 2>/dev/null
pruefe u1 0 $?
gleich "$data/anhang-u1.aufrufe" "$work/u1.aufrufe"
gleich "$data/anhang-u1.xml" "$work/anhang-u1.xml"
xmllint --noout --nonet --schema "$prog/xmlexport/U1.xsd" "$work/anhang-u1.xml" 2>/dev/null || { echo "anhang-u1.xml not valid"; fail=1; }

# The VAT client's tax number typed each way the two fields of the VAT masks take it: whole in
# the first, whole in both, in its two parts, with the office in front (once or in both). Every
# way writes the same U30, U31 and U1 (office 03, 345/6781: FASTNR 033456781), without a finding;
# the office typed in front stays in U1's page headers, where the export compares it with the
# chosen one. (The whole number in both fields was once refused, "muss genau 7 Ziffern
# enthalten", and the office in front overran U1's page header.)
for weise in "345/6781|" "345/6781|345/6781" "345|6781" "03 345/6781|" "03 345/6781|03 345/6781"; do
    erster=${weise%%|*}; zweiter=${weise#*|}
    sed "s#@UStNr@#$erster#; s#@UStNr2@#$zweiter#" "$data/ust-nummer.txt" >"$work/ust.txt"
    for a in u30 u31 u1; do
        rm -f "$work/ust-$a.xml"
        "$tool" $a --client "$work/ust.txt" --zeit $zeit --datei "$work/ust-$a.xml" >"$work/ust-$a.out" 2>/dev/null
        pruefe "$a ($weise)" 0 $?
        ! grep -q "^Meldungen:" "$work/ust-$a.out" || { echo "findings on $a ($weise):"; cat "$work/ust-$a.out"; fail=1; }
        erwartet="$data/ust-nummer-$a.xml"
        case "$a $erster" in
        "u1 03 "*) sed 's#<SteuernummerSeite\([23]\)>3456781<#<SteuernummerSeite\1>03 3456781<#' "$erwartet" >"$work/ust-u1-amt.xml"
                   erwartet="$work/ust-u1-amt.xml" ;;
        esac
        gleich "$erwartet" "$work/ust-$a.xml"
    done
done
# Another office typed in front than the one chosen: one finding, no file.
sed "s#@UStNr@#12 345/6781#; s#@UStNr2@##" "$data/ust-nummer.txt" >"$work/ust.txt"
for a in u30 u31 u1; do
    "$tool" $a --client "$work/ust.txt" --zeit $zeit --datei "$work/ust-amt-$a.xml" >"$work/ust-amt-$a.out" 2>/dev/null
    pruefe "$a (office 12)" 1 $?
    [ "$(grep -c "^Fehler" "$work/ust-amt-$a.out")" = 1 ] \
        && grep -q "^Fehler: Steuernummer: Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 überein.$" \
            "$work/ust-amt-$a.out" || { echo "not one finding on the office of $a:"; cat "$work/ust-amt-$a.out"; fail=1; }
done

# A mark, a date and numbers of the personal data and the burdens as the form build writes them:
# a refused value would be left out of the file, so each must stand in it, the mark as "J", the
# date in the document's form, the numbers as they are.
"$tool" e1 --client "$data/typen-e1.txt" --trotzdem --zeit $zeit --datei "$work/typen-e1.xml" >"$work/typen-e1.out" 2>/dev/null
pruefe typen-e1 0 $?
for z in "<FamStandgeschieden>J</FamStandgeschieden>" "<FamStandseit type=\"datum\">2010-03-01</FamStandseit>" \
         "<AEAB>J</AEAB>" "<FBAnzahlKinder>2</FBAnzahlKinder>" "<BehEigeneGrad>50</BehEigeneGrad>"; do
    grep -qF "$z" "$work/typen-e1.xml" || { echo "typen-e1.xml lacks $z"; fail=1; }
done
xmllint --noout --nonet --schema "$prog/xmlexport/E1.xsd" "$work/typen-e1.xml" 2>/dev/null || { echo "typen-e1.xml not valid"; fail=1; }

# An office typed in front of the number that is not the chosen one is a finding on the number
# (the family client types 12 345/6789 and chose office 03).
"$tool" e1 --client "$forms/familie.txt" --zeit $zeit --datei "$work/familie-e1.xml" >"$work/familie-e1.out" 2>/dev/null
pruefe familie-e1 1 $?
grep -q "^Fehler: Steuernummer (E1): Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 überein.$" \
    "$work/familie-e1.out" || { echo "no finding on the office in front of the number"; fail=1; }

# Findings without the override: status 1, no file.
"$tool" u1 --client "$forms/anhang-u1-e6-k1.txt" --datei "$work/u1-befund.xml" >"$work/befund.out" 2>/dev/null
pruefe befund 1 $?
[ ! -e "$work/u1-befund.xml" ] || { echo "a file despite findings"; fail=1; }
grep -q "^Fehler: Finanzamt und Steuernummer: Finanzamt und Steuernummer stimmen nicht überein.$" "$work/befund.out" \
    || { echo "no finding listed"; fail=1; }

# Box fixtures alone; a tax number of office 09 whose check digit fits (09/1234567: 7).
sed "s/@ST1@/123/; s/@ST2@/4567/" "$data/u1-sauber.kaesten" >"$work/u1.kaesten"
"$tool" u1 --kaesten "$work/u1.kaesten" --zeit $zeit --datei "$work/sauber.xml" >"$work/sauber.out" 2>/dev/null
pruefe sauber 0 $?
grep -q "<UnternehmerName>Huber &amp; Söhne &lt;OG&gt;</UnternehmerName>" "$work/sauber.xml" || { echo "markup not escaped"; fail=1; }
grep -q "^Fertig: Formular 18$" "$work/sauber.out" || { echo "no done dialog"; fail=1; }

# The own writers: byte-exact files, each valid against its schema.
"$tool" l1 --client "$forms/familie.txt" --stnr "03 345/6781" --zeit $zeit --datei "$work/familie-l1.xml" >"$work/l1.out" 2>/dev/null
pruefe l1 0 $?
gleich "$data/familie-l1.xml" "$work/familie-l1.xml"
grep -q "^Fertig: Formular 1$" "$work/l1.out" || { echo "no done dialog for L1"; fail=1; }
# Two children's ten-digit insurance numbers as the mask takes them: both in the file, no finding.
"$tool" l1 --client "$data/kinder-l1.txt" --stnr 345/6781 --zeit $zeit --datei "$work/kinder-l1.xml" >"$work/kinder-l1.out" 2>/dev/null
pruefe kinder-l1 0 $?
gleich "$data/kinder-l1.xml" "$work/kinder-l1.xml"
! grep -q "^Meldungen:" "$work/kinder-l1.out" || { echo "findings on the children's L1:"; cat "$work/kinder-l1.out"; fail=1; }
"$tool" l1 --kaesten "$data/l1-umlaute.kaesten" --stnr 123/4567 --zeit $zeit --datei "$work/l1-umlaute.xml" >/dev/null 2>&1
pruefe l1-umlaute 0 $?
gleich "$data/l1-umlaute.xml" "$work/l1-umlaute.xml"
for a in as30 as31 as32 u30 u31; do
    "$tool" $a --kaesten "$data/$a.kaesten" --zeit $zeit --datei "$work/$a.xml" >/dev/null 2>&1
    pruefe $a 0 $?
    gleich "$data/$a.xml" "$work/$a.xml"
done
for f in familie-l1:L1 kinder-l1:L1 l1-umlaute:L1 as30:AS30 as31:AS31 as32:AS32 u30:U30 u31:U31; do
    xmllint --noout --nonet --schema "$prog/xmlexport/${f#*:}.xsd" "$work/${f%%:*}.xml" 2>/dev/null \
        || { echo "${f%%:*}.xml not valid"; fail=1; }
done
"$tool" l1 --pruefen "$work/l1-umlaute.xml" >/dev/null 2>&1
pruefe pruefen 0 $?
"$tool" as30 --pruefen "$work/l1-umlaute.xml" >/dev/null 2>&1
pruefe pruefen-falsch 1 $?

# A box's amount text is read by the masks' amount rule: "1234.56" typed into a box of L1 is no
# amount there and is refused, never filed as 123456.00 (the platform's reading of the point).
{ cat "$data/l1-umlaute.kaesten"; echo "L1.KZ719=1234.56"; } >"$work/l1-punkt.kaesten"
"$tool" l1 --kaesten "$work/l1-punkt.kaesten" --stnr 123/4567 --zeit $zeit --datei "$work/l1-punkt.xml" >"$work/l1-punkt.out" 2>/dev/null
pruefe l1-punkt 1 $?
grep -q "^Fehler: KZ719: KZ719 muss numerisch sein.$" "$work/l1-punkt.out" || { echo "1234.56 not refused in KZ719"; fail=1; }
[ ! -e "$work/l1-punkt.xml" ] || { echo "an L1 file with KZ719 1234.56"; fail=1; }

# U31 names its period in the done dialog; a period that ends before it starts is refused.
"$tool" u31 --kaesten "$data/u31.kaesten" --zeit $zeit --datei "$work/u31.xml" >"$work/u31.out" 2>/dev/null
grep -q "^Fertig: Formular 21, 2. Quartal 2015$" "$work/u31.out" || { echo "no done dialog of U31"; fail=1; }
sed 's/^U31.U30SelbstZeit3=052015$/U31.U30SelbstZeit3=12012015/' "$data/u31.kaesten" >"$work/u31-zeitraum.kaesten"
"$tool" u31 --kaesten "$work/u31-zeitraum.kaesten" --zeit $zeit --datei "$work/u31-zeitraum.xml" >"$work/u31-zeitraum.out" 2>/dev/null
pruefe u31-zeitraum 1 $?
grep -q "^Fehler: Abgabenart Zeitraum 2: Der Zeitraum für eine Abgabenart muss in folgendem Format erfasst werden: MMJJJJ" \
    "$work/u31-zeitraum.out" || { echo "no period message of U31"; fail=1; }
[ ! -e "$work/u31-zeitraum.xml" ] || { echo "a U31 file despite its error"; fail=1; }

# The country codes the exports write; none for a name with a blank in front.
[ "$("$tool" --land "Österreich" 2>/dev/null)" = "A" ] || { echo "no code for Österreich"; fail=1; }
"$tool" --land " Italien" >/dev/null 2>&1
pruefe land-leer 1 $?

# L1 with findings: the messages, no file; despite them, a file that still passes its schema.
"$tool" l1 --kaesten "$data/l1-fehler.kaesten" --stnr 123/4567 --zeit $zeit --datei "$work/l1-fehler.xml" >"$work/l1-fehler.ausgabe" 2>/dev/null
pruefe l1-fehler 1 $?
gleich "$data/l1-fehler.ausgabe" "$work/l1-fehler.ausgabe"
[ ! -e "$work/l1-fehler.xml" ] || { echo "an L1 file despite findings"; fail=1; }
"$tool" l1 --kaesten "$data/l1-fehler.kaesten" --stnr 123/4567 --trotzdem --zeit $zeit --datei "$work/l1-fehler.xml" >/dev/null 2>&1
pruefe l1-trotzdem 0 $?
xmllint --noout --nonet --schema "$prog/xmlexport/L1.xsd" "$work/l1-fehler.xml" 2>/dev/null || { echo "l1-fehler.xml not valid"; fail=1; }

# E6, K1 and Verf60: the call sequences with every box answering its own name, so that each
# element shows its box; E6 and K1 of the partnership and corporate client from the built content;
# the three box fixtures come out clean and valid.
for art in e6 k1 verf60; do
    "$tool" $art --eigennamen --aufrufe --zeit $zeit --datei "$work/$art-eigennamen.xml" >"$work/$art.eigennamen" 2>/dev/null
    pruefe $art-eigennamen 1 $?
    gleich "$data/$art-eigennamen.aufrufe" "$work/$art.eigennamen"
done
for art in e6 k1; do
    "$tool" $art --client "$forms/anhang-u1-e6-k1.txt" --aufrufe --trotzdem --zeit $zeit --datei "$work/anhang-$art.xml" \
        >"$work/anhang-$art.aufrufe" 2>/dev/null
    pruefe anhang-$art 0 $?
    gleich "$data/anhang-$art.aufrufe" "$work/anhang-$art.aufrufe"
    gleich "$data/anhang-$art.xml" "$work/anhang-$art.xml"
done
for f in e6:e6-gesellschaft:E6 k1:k1-koerperschaft:K1 verf60:verf60-sieben:Verf60; do
    art=${f%%:*}; rest=${f#*:}; name=${rest%%:*}; schema=${rest#*:}
    for d in 0 1 2 3 4 5 6 7 8 9; do
        sed "s/@ST1@/123/g; s/@ST2@/456$d/g" "$data/$name.kaesten" >"$work/$name.kaesten"
        if "$tool" $art --kaesten "$work/$name.kaesten" --zeit $zeit --datei "$work/$name.xml" >"$work/$name.out" 2>&1; then
            break
        fi
    done
    pruefe $name 0 $?
    gleich "$data/$name.xml" "$work/$name.xml"
    xmllint --noout --nonet --schema "$prog/xmlexport/$schema.xsd" "$work/$name.xml" 2>/dev/null || { echo "$name.xml not valid"; fail=1; }
done
grep -q "^Fertig: Formular 26$" "$work/verf60-sieben.out" || { echo "no done dialog of Verf60"; fail=1; }
# A fixture line of another return, a box no element reads, a kept mark that is no "ja".
printf 'E6.Gesellschaft=A\nK1.Sitz=Wien\nE6bNr02.Bet5Name=X\nE6c@Gehalten=nein\n' >"$work/e6-falsch.kaesten"
"$tool" e6 --kaesten "$work/e6-falsch.kaesten" --datei "$work/x.xml" >/dev/null 2>"$work/e6-falsch.err"
pruefe e6-falsch 2 $?
grep -q "Zeile 2: Formular \"K1\" gehört nicht zur Erklärung E6" "$work/e6-falsch.err" || { echo "no line 2 of e6"; fail=1; }
grep -q "Zeile 3: kein Element von E6bNr02 liest das Kästchen \"Bet5Name\"" "$work/e6-falsch.err" || { echo "no line 3 of e6"; fail=1; }
grep -q "Zeile 4: nur" "$work/e6-falsch.err" || { echo "no line 4 of e6"; fail=1; }
[ "$(grep -c "Zeile" "$work/e6-falsch.err")" = 3 ] || { echo "e6-falsch: not three refused lines"; fail=1; }

# Bad fixture lines and bad calls: status 2.
"$tool" u1 --kaesten "$data/falsch.kaesten" --datei "$work/x.xml" >/dev/null 2>"$work/falsch.err"
pruefe falsch 2 $?
grep -q "Zeile 2: keine Zeile der Form" "$work/falsch.err" || { echo "no line 2"; fail=1; }
grep -q "Zeile 3: unbekanntes Formular \"XY\"" "$work/falsch.err" || { echo "no line 3"; fail=1; }
"$tool" l2 --kaesten "$data/falsch.kaesten" --datei "$work/x.xml" >/dev/null 2>&1
pruefe aufruf 2 $?
"$tool" e1 --client "$forms/betriebe.txt" >/dev/null 2>&1
pruefe ohne-datei 2 $?
exit $fail
