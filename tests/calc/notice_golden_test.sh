#!/bin/sh
# Every client fixture of data/ (*.txt, except the input-error fixtures fehler*.txt) against its
# reviewed golden notice data/<name>.notice, byte for byte. The golden files are only read: a
# missing one fails, it is never written here.
#   notice_golden_test.sh TOOL DATA_FOLDER [OPTION [EXTENSION]]
# OPTION (default --notice) is what the tool is called with, EXTENSION (default notice) the
# golden files' extension: pellinor-forms checks its form content the same way.
tool=$1 data=$2 option=${3:---notice} ext=${4:-notice}
failed=0
count=0
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
for client in "$data"/*.txt; do
    name=$(basename "$client" .txt)
    case $name in fehler*) continue ;; esac
    count=$((count + 1))
    golden="$data/$name.$ext"
    if [ ! -f "$golden" ]; then
        echo "FAIL: Referenzdatei fehlt: $golden" >&2
        failed=1
        continue
    fi
    if ! "$tool" $option "$client" >"$tmp/$name.$ext" 2>"$tmp/$name.err"; then
        echo "FAIL: $name: $(basename "$tool") $option scheiterte: $(cat "$tmp/$name.err")" >&2
        failed=1
        continue
    fi
    if ! cmp -s "$golden" "$tmp/$name.$ext"; then
        echo "FAIL: Die Vorgabe $golden stimmt nicht mit der soeben durchgeführten Berechnung überein." >&2
        # The first differing line, with both versions; a shorter file shows as "(Dateiende)".
        awk -v name="$name" '
            NR == FNR { want[FNR] = $0; nwant = FNR; next }
            { got[FNR] = $0; ngot = FNR }
            END {
                n = nwant > ngot ? nwant : ngot
                for (i = 1; i <= n; i++) {
                    w = i <= nwant ? want[i] : "(Dateiende)"
                    g = i <= ngot ? got[i] : "(Dateiende)"
                    if (w != g) {
                        printf "FAIL: %s: Bescheid weicht ab in Zeile %d\n  erwartet: %s\n  erhalten: %s\n", name, i, w, g
                        exit
                    }
                }
                printf "FAIL: %s: Bescheid weicht ab (Zeilenende oder Leerzeichen)\n", name
            }' "$golden" "$tmp/$name.$ext" >&2
        failed=1
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no client fixture in $data" >&2; failed=1; }
exit $failed
