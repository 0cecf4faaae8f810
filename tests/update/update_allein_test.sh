#!/bin/sh
# The starter "Update" stands on its own: it holds no symbol of the program's model or windows.
# Usage: update_allein_test.sh PATH_TO_Update
symbole=$(nm -C "$1") || exit 1
# A binary without symbols would pass for a clean one.
echo "$symbole" | grep -q 'updater::StarterMain' || { echo "$1: keine Symbole" >&2; exit 1; }
fremd=$(echo "$symbole" | grep -E 'clsBerechnung|clsEingabefelder|MaskTable|modFormulare|XMLExport|modDaten|frmApplication')
if [ -n "$fremd" ]; then
  echo "$1 enthält Symbole des Programms:" >&2
  echo "$fremd" | head -20 >&2
  exit 1
fi
