#!/bin/sh
# pellinor-update: a key pair, a package with its versions, its entry and signature, the starter's unpack, and a
# check against the local HTTPS server, whose definitions are signed with a key that is not the
# program's: the check refuses them.
# Usage: update_tool_test.sh TOOL TESTSERVER CA CA-KEY SCRATCH
set -eu
tool=$1; server=$2; ca=$3; cakey=$4; tmp=$5
rm -rf "$tmp"; mkdir -p "$tmp/quelle/html"
printf 'neu' > "$tmp/quelle/html/home.html"

"$tool" schluessel "$tmp/privat.pem" "$tmp/oeffentlich.pem"
grep -q "BEGIN PRIVATE KEY" "$tmp/privat.pem"
# As the README shows it: a relative folder, from the folder above it, with the versions.
(cd "$tmp" && "$tool" paket quelle/ Pelnor_SP3.tar.gz --komponente Pelnor15=99.0)
# Without its versions an installed package could not be told from a new one.
if "$tool" paket "$tmp/quelle" "$tmp/ohne.tar.gz" 2>/dev/null; then echo "package without versions made"; exit 1; fi
if "$tool" paket "$tmp/quelle" "$tmp/ohne.tar.gz" --komponente Pelnor15=neu 2>/dev/null; then echo "bad version taken"; exit 1; fi
test ! -e "$tmp/ohne.tar.gz"
eintrag=$("$tool" eintrag SP3 "$tmp/Pelnor_SP3.tar.gz" --newsid 30)
echo "$eintrag" | grep -q '^<SP3 newsid="30" sha256="[0-9a-f]\{64\}" groesse="[0-9]*">$'
echo "$eintrag" | grep -qxF '  <Datei name="Pelnor15" version="99.0" regpath="HKEY_LOCAL_MACHINE\Software\Pellinor" regkey="Pfad"/>'
echo "$eintrag" | grep -qx '</SP3>'
if "$tool" eintrag "../SP3" "$tmp/Pelnor_SP3.tar.gz" 2>/dev/null; then echo "bad name accepted"; exit 1; fi
"$tool" entpacken "$tmp/Pelnor_SP3.tar.gz" "$tmp/ziel"
cmp "$tmp/quelle/html/home.html" "$tmp/ziel/html/home.html"
test ! -e "$tmp/ziel/paket.tsv"

mkdir -p "$tmp/server"
printf '<Updates><Pellinor2015>%s</Pellinor2015></Updates>' "$eintrag" > "$tmp/server/updates.xml"
"$tool" signieren "$tmp/server/updates.xml" "$tmp/privat.pem"
test "$(wc -c < "$tmp/server/updates.xml.sig")" -eq 64

# The server serves until its standard input closes: a pipe this script holds open.
mkfifo "$tmp/eingabe"
python3 "$server" --cert "$ca" --key "$cakey" --dir "$tmp/server" < "$tmp/eingabe" > "$tmp/port" &
serverpid=$!
exec 3> "$tmp/eingabe"
# Its port line is the server's own signal that it serves; the limit (two minutes) only keeps a
# server that never answers from hanging the run, and a server that ended fails at once.
i=0
while ! grep -qx 'PORT [0-9][0-9]*' "$tmp/port" 2>/dev/null; do
    i=$((i+1)); [ $i -lt 1200 ] && kill -0 "$serverpid" 2>/dev/null || exit 1; sleep 0.1
done
port=$(sed 's/PORT //' "$tmp/port")
"$tool" pruefen --definitionen "https://127.0.0.1:$port/updates.xml" --ca "$ca" > "$tmp/ergebnis" 2> "$tmp/meldungen"
exec 3>&-
wait
grep -qx "kein Update" "$tmp/ergebnis"
grep -q "Die Update-Definitionen konnten nicht geprüft werden." "$tmp/meldungen"
echo ok
