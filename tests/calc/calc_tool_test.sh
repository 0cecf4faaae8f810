#!/bin/sh
# Runs pellinor-calc on the client files of data/ and checks exit statuses and results.
#   calc_tool_test.sh TOOL DATA_FOLDER
tool=$1 data=$2
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
run() {
    out=$("$tool" "$1" 2>/tmp/pellinor-calc-err.$$)
    status=$?
    err=$(cat /tmp/pellinor-calc-err.$$)
    rm -f /tmp/pellinor-calc-err.$$
}
expect_out() {
    printf '%s\n' "$out" | grep -qxF -- "$1" || fail "$2: the output lacks the line $1"
}
expect_err() {
    printf '%s\n' "$err" | grep -qF -- "$1" || fail "$2: stderr lacks $1"
}

# A simple client computes: every member once, in table order.
run "$data/einfach.txt"
[ "$status" -eq 0 ] || fail "einfach: exit status $status, expected 0 ($err)"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 232 ] || fail "einfach: not 232 result lines"
[ "$(printf '%s\n' "$out" | head -1)" = "SteuerJahr=2014" ] || fail "einfach: first line"
expect_out "Euro=False" einfach

# Bad lines: each reported with its line number, nothing computed.
run "$data/fehler.txt"
[ "$status" -eq 2 ] || fail "fehler: exit status $status, expected 2"
[ -z "$out" ] || fail "fehler: printed results"
expect_err "Zeile 5:" fehler
run "$data/fehler-felder.txt"
[ "$status" -eq 2 ] || fail "fehler-felder: exit status $status, expected 2"
expect_err "Zeile 2: unbekanntes Feld \"GibtEsNicht\"" fehler-felder
expect_err "Zeile 3: \"StNr\" wiederholt sich nicht" fehler-felder

# A field whose store asks the engine: the tool starts as the program does, engine included.
printf 'BetriebName|1=Werkstatt\nKZ9221|1=0\n' >/tmp/pellinor-calc-in.$$
run /tmp/pellinor-calc-in.$$
rm -f /tmp/pellinor-calc-in.$$
[ "$status" -eq 0 ] || fail "KZ9221|1=0: exit status $status, expected 0 ($err)"

# A missing file and a wrong call are bad input too.
run "$data/gibt-es-nicht.txt"
[ "$status" -eq 2 ] || fail "missing file: exit status $status, expected 2"

# The whole client: employee with two children, commuter allowance, special expenses,
# burdens, a business, capital income and a rental. The figures are the engine's result for
# this client; a change of any of them must be explained by a change of the computation.
run "$data/familie.txt"
[ "$status" -eq 0 ] || fail "familie: exit status $status, expected 0 ($err)"
while IFS= read -r line; do
    case $line in '#'*|'') continue ;; esac
    expect_out "$line" familie
done < "$data/familie.erwartet"

# Whole-client scenarios: each scenario-NAME.txt with its scenario-NAME.erwartet, whose
# figures were computed by hand from the 2014 law (the computation heads each .erwartet).
for client in "$data"/scenario-*.txt; do
    [ -e "$client" ] || continue
    name=$(basename "$client" .txt)
    expected="$data/$name.erwartet"
    [ -f "$expected" ] || { fail "$name: no $name.erwartet"; continue; }
    run "$client"
    [ "$status" -eq 0 ] || { fail "$name: exit status $status, expected 0 ($err)"; continue; }
    while IFS= read -r line; do
        case $line in '#'*|'') continue ;; esac
        expect_out "$line" "$name"
    done < "$expected"
    # An amount in cents is printed in cents: no binary tail of a sum of doubles
    # (-14.2299999999996).
    tails=$(printf '%s\n' "$out" | grep -E '=-?[0-9]+\.[0-9]*(9{6,}|0{6,})[0-9]$')
    [ -z "$tails" ] || fail "$name: binary tails: $tails"
done

# The notice of the whole client: complete German text, label and amount on one line, no
# template error, and the call without a file is refused.
out=$("$tool" --notice "$data/familie.txt" 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "familie --notice: exit status $status, expected 0"
expect_out "Einkommensteuerbescheid 2014" "familie --notice"
for label in "Einkünfte aus nichtselbständiger Arbeit" "Gesamtbetrag der Einkünfte" "Einkommen" \
             "Steuer vor Abzug der Absetzbeträge" "Verkehrsabsetzbetrag" "Einkommensteuer" \
             "Anrechenbare Lohnsteuer .260." "Abgabennachforderung"; do
    printf '%s\n' "$out" | grep -qE "^ *$label +-?[0-9.]+,[0-9][0-9]\$" || fail "familie --notice: no line \"$label\" with an amount"
done
printf '%s\n' "$out" | grep -q "Fehler bei" && fail "familie --notice: a template error text"
"$tool" --notice >/dev/null 2>&1
[ $? -eq 2 ] || fail "--notice without a file: expected exit status 2"

# Values are typed as into the masks' text boxes: one a box refuses is a bad line with the box's
# message; --gespeichert takes it as a client file stores it, and the usage line says so.
printf 'Namestpfl=Huber\nUnbStpflEK1=NaN\n' >/tmp/pellinor-calc-in.$$
run /tmp/pellinor-calc-in.$$
[ "$status" -eq 2 ] || fail "NaN typed: exit status $status, expected 2"
expect_err 'Zeile 2: "NaN" wird für UnbStpflEK1 nicht angenommen: Dies ist keine gültige Zahl!' "NaN typed"
out=$("$tool" --gespeichert /tmp/pellinor-calc-in.$$ 2>/dev/null)
status=$?
rm -f /tmp/pellinor-calc-in.$$
[ "$status" -eq 0 ] || fail "NaN stored: exit status $status, expected 0"
"$tool" --unbekannt >/dev/null 2>/tmp/pellinor-calc-err.$$
grep -q -- "--gespeichert" /tmp/pellinor-calc-err.$$ || fail "usage: --gespeichert not explained"
rm -f /tmp/pellinor-calc-err.$$

exit $failed
