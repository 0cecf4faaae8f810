#!/bin/sh
# Runs pellinor-brief on client files and compares the letters with their reviewed goldens.
#   brief_tool_test.sh TOOL DATA_FOLDER CALC_DATA_FOLDER WORK_FOLDER
tool=$1 data=$2 calc=$3 work=$4
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
golden() {   # golden NAME KIND CLIENT
    "$tool" "$2" --client "$3" --datum 03.02.2015 >"$work/$1.out" 2>"$work/$1.err"
    status=$?
    [ "$status" -eq 0 ] || fail "$1: exit status $status ($(cat "$work/$1.err"))"
    diff -u "$data/$1.golden" "$work/$1.out" || fail "$1: the letter differs from its golden"
}

golden MbFE-familie MbFE "$calc/familie.txt"
# The familie client has no tax office and no address: the data check speaks once.
[ "$(grep -c 'Sie sollten Ihre persönlichen Daten' "$work/MbFE-familie.err")" -eq 1 ] || fail "MbFE-familie: data check not once"
golden MbZR-kunde MbZR "$data/kunde.txt"
grep -q 'Sie sollten' "$work/MbZR-kunde.err" && fail "MbZR-kunde: data check with complete data"
golden MbB3-kunde MbB3 "$data/kunde.txt"

# The support message: the system's texts filled, no placeholder left, no data check.
"$tool" MbSup --client "$calc/familie.txt" >"$work/MbSup.out" 2>"$work/MbSup.err" || fail "MbSup: exit status $?"
grep -q '%' "$work/MbSup.out" && fail "MbSup: a placeholder is left"
grep -q '^Pellinor 2015 (V15.0.0)$' "$work/MbSup.out" || fail "MbSup: no version"
grep -q ' Prozent / ' "$work/MbSup.out" || fail "MbSup: no memory figures"
grep -q 'Sie sollten' "$work/MbSup.err" && fail "MbSup: data check"

# As PDF: one A4 page with the letter.
rm -f "$work/MbFE.pdf"
"$tool" MbFE --client "$data/kunde.txt" --datum 03.02.2015 --pdf "$work/MbFE.pdf" 2>"$work/pdf.err" || fail "pdf: exit status $?"
pdfinfo "$work/MbFE.pdf" | grep -q '^Pages: *1$' || fail "pdf: not one page"
pdfinfo "$work/MbFE.pdf" | grep -q '^Title: *Fristverlängerung wegen Erkrankung$' || fail "pdf: title"
pdftotext "$work/MbFE.pdf" - | grep -q 'wegen meiner Erkrankung\|Wegen meiner Erkrankung' || fail "pdf: no letter text"
# A target that cannot be written: exit 3 and no file.
"$tool" MbFE --pdf "$work/fehlt/MbFE.pdf" 2>/dev/null
[ $? -eq 3 ] || fail "pdf into a missing folder: not exit status 3"
[ -e "$work/fehlt/MbFE.pdf" ] && fail "pdf into a missing folder: a file"

# Wrong calls.
"$tool" MbXY >/dev/null 2>"$work/falsch.err"
[ $? -eq 2 ] || fail "unknown kind: not exit status 2"
grep -q 'unbekannter Brief "MbXY"' "$work/falsch.err" || fail "unknown kind: message"
"$tool" MbFE --datum 31.02.2015 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a date that is none: not exit status 2"
"$tool" MbFE --client "$calc/fehler.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a client file with bad lines: not exit status 2"
exit $failed
