#!/bin/sh
# Runs pellinor-check on the client files of data/: each NAME.txt against its reviewed golden
# output NAME.erwartet (its first line the expected exit status), then the bad calls.
#   check_tool_test.sh TOOL DATA_FOLDER
tool=$1 data=$2
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# voll.txt holds stored data no mask can produce (a distribution period below the box's least
# 10, as an old client file may hold it, for the check that catches it): it is taken as stored.
# Every other fixture is typed as a user types it.
optionen() {
    case $1 in voll) echo --gespeichert ;; esac
}

count=0
for client in "$data"/*.txt; do
    name=$(basename "$client" .txt)
    case $name in fehler*) continue ;; esac
    golden="$data/$name.erwartet"
    [ -f "$golden" ] || { fail "$name: Referenzdatei fehlt: $golden"; continue; }
    count=$((count + 1))
    # shellcheck disable=SC2046
    "$tool" $(optionen "$name") "$client" >"$tmp/$name.out" 2>"$tmp/$name.err"
    status=$?
    want=$(head -1 "$golden" | sed 's/^# Exit //')
    [ "$status" = "$want" ] || fail "$name: exit status $status, expected $want ($(cat "$tmp/$name.err"))"
    tail -n +2 "$golden" >"$tmp/$name.want"
    cmp -s "$tmp/$name.want" "$tmp/$name.out" || {
        fail "$name: the output differs from $golden"
        diff "$tmp/$name.want" "$tmp/$name.out" | head -20 >&2
    }
done
[ "$count" -ge 3 ] || fail "only $count fixtures with a golden output"

# The levels: errors only keeps no warning and no hint.
"$tool" --stufe fehler --gespeichert "$data/voll.txt" >"$tmp/fehler.out" 2>/dev/null
grep -qP '\t(Warnung|Info)\t' "$tmp/fehler.out" && fail "--stufe fehler: a warning or hint listed"
grep -qP '\tFehler\t' "$tmp/fehler.out" || fail "--stufe fehler: no error listed"

# The single-mask check of a child: only that child's messages, no marks line.
"$tool" --maske 'Kind|2' "$data/kind.txt" >"$tmp/maske.out" 2>/dev/null
[ -s "$tmp/maske.out" ] || fail "--maske Kind|2: nothing listed"
grep -qvP '^Kind\|2\t' "$tmp/maske.out" && fail "--maske Kind|2: a message of another mask"

# Bad calls and bad input: exit 2, with a German usage line or the line number.
"$tool" --unbekannt "$data/voll.txt" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "unknown option: expected exit status 2"
grep -q "^Aufruf: pellinor-check" "$tmp/err" || fail "unknown option: no usage line"
"$tool" --stufe manche "$data/voll.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--stufe manche: expected exit status 2"
"$tool" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no file: expected exit status 2"
printf 'Namestpfl=Huber\nohne Gleichheitszeichen\n' >"$tmp/schlecht.txt"
"$tool" "$tmp/schlecht.txt" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "bad line: expected exit status 2"
grep -q "Zeile 2:" "$tmp/err" || fail "bad line: its number not reported"

# Typed, the stored value of voll.txt is a bad line: the box's message with the line number.
"$tool" "$data/voll.txt" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "voll typed: expected exit status 2"
grep -q 'Zeile 45: "9" wird für AufwendungenVerteilungszeitraum|1 nicht angenommen: Dieser Wert darf nicht kleiner als 10 sein!' "$tmp/err" \
    || fail "voll typed: the refusal of line 43 not reported: $(cat "$tmp/err")"

# Without a mask database: exit 4.
PELLINOR_PROGRAM_DIR=$tmp "$tool" "$data/sauber.txt" >/dev/null 2>&1
[ $? -eq 4 ] || fail "no mask database: expected exit status 4"

exit $failed
