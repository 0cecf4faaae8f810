#!/bin/sh
# A client the wizard wrote is read back by the tools unchanged: pellinor-client fields gives
# lines that pellinor-calc takes and computes, and pellinor-client write makes of them the same
# stored values. The wizard writes a check box as the masks do, 1 or 0 (a purchase's
# VerwendeLoGePe was once stored as "False", which the tools refuse).
#   assistent_tool_test.sh WIZARD_TOOL CLIENT_TOOL CALC_TOOL CLIENT_INPUT
wizard=$1 client=$2 calc=$3 input=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# A purchase typed as a user types it in the wizard: the date with dots, the price with a
# thousands point.
"$wizard" --client "$input" optEinkJa=1 chkWerbKauf=1 chkWerbKauf1=1 txtWerbKauf1Ab=01.03.2014 \
    "txtWerbKauf1Preis=1.200,00" txtWerbKauf1Verw=3 txtWerbKauf1Anteil=60 chkAussergew=1 txtAussergew=450 \
    --anwenden "$work/assistent.qdr" >"$work/anwenden.out" 2>&1 || fail "the wizard did not apply: $(cat "$work/anwenden.out")"
"$client" fields "$work/assistent.qdr" >"$work/assistent.fields" || fail "fields of the wizard's client"
grep -qx 'VerwendeLoGePe|1=0' "$work/assistent.fields" || fail "VerwendeLoGePe is not stored as 0: $(grep VerwendeLoGePe "$work/assistent.fields")"
grep -qx 'Anschaffungskosten|1=1.200,00' "$work/assistent.fields" || fail "the purchase price is not stored"
"$calc" "$work/assistent.fields" >"$work/calc.out" 2>&1 || fail "pellinor-calc refuses the wizard's client: $(head -3 "$work/calc.out")"
"$client" write "$work/assistent.fields" "$work/wieder.qdr" --gespeichert 2>"$work/err" || fail "pellinor-client write refuses the wizard's client: $(cat "$work/err")"
"$client" fields "$work/wieder.qdr" >"$work/wieder.fields" || fail "fields of the written client"
# The same values; the order of the lines follows the order of the masks in each file's tree.
sort "$work/assistent.fields" >"$work/a.sorted"
sort "$work/wieder.fields" >"$work/b.sorted"
cmp -s "$work/a.sorted" "$work/b.sorted" || fail "other values after write: $(diff "$work/a.sorted" "$work/b.sorted" | head -5)"
exit $failed
