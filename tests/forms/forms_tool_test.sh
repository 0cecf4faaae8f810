#!/bin/sh
# Exit statuses and messages of pellinor-forms.
#   forms_tool_test.sh TOOL TEST_FOLDER
tool=$1 folder=$2
failed=0
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
run() {
    "$tool" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
}

# Bad "!" lines: exit 2, every one with its line number, no output.
run "$folder/data/fehler-eingabe.txt"
[ "$status" -eq 2 ] || fail "fehler-eingabe: exit status $status, expected 2"
[ -s "$tmp/out" ] && fail "fehler-eingabe: printed content"
grep -qF 'Zeile 3: unbekannte Angabe "!GibtEsNicht"' "$tmp/err" || fail "fehler-eingabe: line 3 not reported"
grep -qF 'Zeile 4: BelegEin braucht 7 Spalten, nicht 3' "$tmp/err" || fail "fehler-eingabe: line 4 not reported"
grep -qF 'Zeile 5: kein "=" in "!IsStb"' "$tmp/err" || fail "fehler-eingabe: line 5 not reported"

# An unknown form code, and no file.
run --formular E99 "$folder/data/familie.txt"
[ "$status" -eq 2 ] || fail "E99: exit status $status, expected 2"
run --anhang
[ "$status" -eq 2 ] || fail "no file: exit status $status, expected 2"

# One form only: every line belongs to it.
run --formular E1 "$folder/data/familie.txt"
[ "$status" -eq 0 ] || fail "familie E1: exit status $status ($(cat "$tmp/err"))"
grep -qxF 'E1.KZ320=16.350,00' "$tmp/out" || fail "familie E1: KZ320 missing"
grep -qv '^E1\.' "$tmp/out" && fail "familie E1: lines of other forms"

# A program folder without the mask database.
PELLINOR_PROGRAM_DIR=$tmp "$tool" "$folder/data/familie.txt" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 4 ] || fail "no mask database: exit status $status, expected 4"
exit $failed
