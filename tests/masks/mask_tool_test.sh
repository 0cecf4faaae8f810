#!/bin/sh
# Runs pellinor-masks on a mask database and checks its verdict.
#   mask_tool_test.sh consistent|broken TOOL DATABASE FIELDS [LINE…]
# Each further LINE must appear in the report as it is.
mode=$1 tool=$2 db=$3 fields=$4
shift 4
out=$("$tool" --fields "$fields" "$db")
status=$?
printf '%s\n' "$out"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect() {
    printf '%s\n' "$out" | grep -qF -- "$1" || fail "the report lacks: $1"
}

case $mode in
consistent)
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    expect 'Start  "Start"'
    expect 'keine Unstimmigkeiten'
    ;;
broken)
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    expect 'Bezeichnung "Namestpfl" doppelt'
    expect 'unbekannte Variable "Gibtsnicht"'
    expect 'die übergeordnete Maske "Fehlt" gibt es nicht'
    expect 'die Liste 7 gibt es nicht'
    expect 'Anfangszustand, Datensatz 1: die Maske "PersDaten" gibt es nicht oder sie wiederholt sich nicht'
    expect 'Anfangszustand, Datensatz 2: die Maske "Kinder" gibt es nicht oder sie wiederholt sich nicht'
    expect 'Anfangszustand, Datensatz 3: kein Steuerelement "Gibtsnicht" in der Maske Liste oder ihren Untermasken'
    expect 'Anfangszustand, Datensatz 4: kein Feld "Namestpfl" in der Maske Liste oder ihren Untermasken'
    expect 'Anfangszustand, Datensatz 5: "PersDaten" ist keine Untermaske der Maske Liste'
    expect 'Das Programm lehnt die Datenbank ab'
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
for line in "$@"; do
    expect "$line"
done
