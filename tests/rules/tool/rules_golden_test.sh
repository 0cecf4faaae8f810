#!/bin/sh
# Runs pellinor-rules on the scripts of this folder and compares each output with its reviewed
# golden text (<name>.erwartet); "neu" runs as a new client. With RULES_GOLDEN_UPDATE=1 the
# golden texts are written instead (review the diff before committing it).
#   rules_golden_test.sh TOOL FOLDER
tool=$1 dir=$2
failed=0
for script in "$dir"/*.txt; do
    name=$(basename "$script" .txt)
    [ "$name" = fehler ] && continue
    opt=
    [ "$name" = neu ] && opt=--neu
    out=$("$tool" $opt "$script" 2>&1)
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $name: exit status $status: $out" >&2
        failed=1
        continue
    fi
    if [ "${RULES_GOLDEN_UPDATE:-0}" = 1 ]; then
        printf '%s\n' "$out" > "$dir/$name.erwartet"
    elif ! printf '%s\n' "$out" | diff -u "$dir/$name.erwartet" - >&2; then
        echo "FAIL: $name differs from $name.erwartet" >&2
        failed=1
    fi
done

# Bad lines: every one reported in German with its line number, exit status 2, nothing run.
out=$("$tool" "$dir/fehler.txt" 2>&1)
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: fehler: exit status $status, expected 2" >&2; failed=1; }
for expected in "Zeile 5: Antwort \"Vielleicht\" ist weder \"Ja\" noch \"Nein\"" "Zeile 6: kein Feldname"; do
    printf '%s\n' "$out" | grep -qF -- "$expected" || { echo "FAIL: fehler lacks: $expected" >&2; failed=1; }
done
# An unknown field of the client is found once the lines parse.
printf 'Eheg=1\nGibtEsNicht=1\n' > /tmp/pellinor-rules-unbekannt.$$
out=$("$tool" /tmp/pellinor-rules-unbekannt.$$ 2>&1)
status=$?
rm -f /tmp/pellinor-rules-unbekannt.$$
[ "$status" -eq 2 ] || { echo "FAIL: unknown field: exit status $status, expected 2" >&2; failed=1; }
printf '%s\n' "$out" | grep -qF "Zeile 2: unbekanntes Feld \"GibtEsNicht\"" || { echo "FAIL: unknown field not reported: $out" >&2; failed=1; }
exit $failed
