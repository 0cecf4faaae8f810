#!/bin/sh
# pellinor-client imports a client file of the previous year's edition: written with --version 20
# from vorjahr/huber-2013.txt, its values as that edition stored them (--gespeichert), imported at
# level 0 and at level 2, and each result shown as `show` prints it, compared with the reviewed
# tables vorjahr/huber-stammdaten.show and vorjahr/huber-alle.show. Files of this year (with the
# VAT node) and of older years are refused.
#   vorjahr_tool_test.sh CLIENT_TOOL DATA_FOLDER
client=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

"$client" write "$data/huber-2013.txt" "$work/huber-2013.qdr" --version 20 --gespeichert || fail "write --version 20"
"$client" show "$work/huber-2013.qdr" >"$work/quelle.show" || fail "show of the source"
grep -qx 'Ust	.*' "$work/quelle.show" && fail "the previous year's file holds the node Ust"
grep -A2 -x '\[Version\]' "$work/quelle.show" | grep -q '^20	' || fail "the source is not of version 20"

for level in 0 2; do
    case $level in 0) name=stammdaten ;; 2) name=alle ;; esac
    "$client" import $level "$work/huber-2013.qdr" "$work/$name.qdr" 2>"$work/$name.err" || fail "import $level: $(cat "$work/$name.err")"
    grep -q "Der Import wurde erfolgreich durchgeführt." "$work/$name.err" || fail "import $level: no closing message"
    "$client" show "$work/$name.qdr" >"$work/$name.show" || fail "show after import $level"
    cmp -s "$data/huber-$name.show" "$work/$name.show" ||
        fail "import $level: other tables than huber-$name.show: $(diff "$data/huber-$name.show" "$work/$name.show" | head -10)"
done

# Refused: a file of this year's edition (its tree has the VAT node), one of the year before the
# previous, and a wrong level; nothing is written.
"$client" write "$data/huber-2013.txt" "$work/huber-2014.qdr" --gespeichert || fail "write"
"$client" import 2 "$work/huber-2014.qdr" "$work/x.qdr" 2>"$work/err"
[ $? = 1 ] || fail "import of this year's file is not 1"
grep -q "Dies ist keine gültige Pellinor 2014 Datei." "$work/err" || fail "this year's file: message"
"$client" write "$data/huber-2013.txt" "$work/huber-2012.qdr" --version 19 --gespeichert || fail "write --version 19"
"$client" import 0 "$work/huber-2012.qdr" "$work/x.qdr" 2>"$work/err"
[ $? = 1 ] || fail "import of a version-19 file is not 1"
grep -q "Die ist keine für den Import gültige Datei aus dem Pellinorn 2014." "$work/err" || fail "version 19: message"
[ ! -e "$work/x.qdr" ] || fail "a refused import wrote a file"
"$client" import 1 "$work/huber-2013.qdr" "$work/x.qdr" 2>/dev/null
[ $? = 2 ] || fail "level 1 is not refused with 2"

[ $failed -eq 0 ] && echo "previous year's import: all checks passed"
exit $failed
