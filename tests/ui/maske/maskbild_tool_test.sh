#!/bin/sh
# Runs pellinor-maskbild on the personal data with a few values and checks its listing and its
# picture.
#   maskbild_tool_test.sh TOOL PNG
tool=$1 png=$2
rm -f "$png"
out=$("$tool" PersDaten Namestpfl=Mustermann "famstand=Ledig" Eheg=1 "NameKind|2=Anna" --png "$png")
status=$?
printf '%s\n' "$out"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect() {
    printf '%s\n' "$out" | grep -qF -- "$1" || fail "the listing lacks: $1"
}

[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
expect 'Maske PersDaten (Persönliche Daten)'
expect 'tag="Namestpfl" "Mustermann" sichtbar/aktiv'
expect 'tag="famstand" "Ledig" sichtbar/aktiv'
expect 'tag="Eheg" [x] "(Ehe-)Partner/in vorhanden"'
[ -s "$png" ] || fail "no picture written"
head -c 8 "$png" | od -An -c | grep -q 'P   N   G' || fail "the picture is no PNG"

# A value the registry refuses, and a key without a mask.
"$tool" PersDaten Gibtsnicht=1 >/dev/null 2>&1
[ $? -eq 1 ] || fail "an unknown field must give exit status 1"
"$tool" Gibtsnicht >/dev/null 2>&1
[ $? -eq 1 ] || fail "a key without a mask must give exit status 1"
exit 0
