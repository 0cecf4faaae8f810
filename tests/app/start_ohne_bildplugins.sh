#!/usr/bin/env bash
# The program's start as the start benchmark runs it draws its toolbar, tree and menu bar pictures
# without loading one of Qt's image-format or icon-engine plugins: Qt's debug output of its plugin
# loader names every plugin folder it searches.
set -euo pipefail
program="$1"
einstellungen="$2"
source "$(dirname "$0")/startumgebung.sh" "$einstellungen"
export QT_DEBUG_PLUGINS=1
timeout 60 "$program" > "$work/ausgabe" 2>&1
grep -q "platforms" "$work/ausgabe" || { echo "no plugin output: QT_DEBUG_PLUGINS had no effect"; exit 1; }
if grep -E "imageformats|iconengines" "$work/ausgabe"; then
  echo "the start loaded image or icon plugins"
  exit 1
fi
echo "the start loaded no image or icon plugins"
