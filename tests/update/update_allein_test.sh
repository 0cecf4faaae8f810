#!/bin/sh
# The starter "Update" stands on its own: it holds no symbol of the program's model or windows,
# and none of the tests' scaffolding (their scripted prompt, their writer of hostile packages) nor
# the maker's packer.
# Usage: update_allein_test.sh PATH_TO_Update
symbole=$(nm -C "$1") || exit 1
# A binary without symbols would pass for a clean one.
echo "$symbole" | grep -q 'updater::StarterMain' || { echo "$1: keine Symbole" >&2; exit 1; }
fremd=$(echo "$symbole" | grep -E 'clsBerechnung|clsEingabefelder|MaskTable|modFormulare|XMLExport|modDaten|frmApplication|ScriptedPrompt|PackeEintraege|updater::Packen')
if [ -n "$fremd" ]; then
  echo "$1 enthält Symbole des Programms oder der Tests:" >&2
  echo "$fremd" | head -20 >&2
  exit 1
fi
texte=$(strings "$1" | grep -E '/etc/passwd|ScriptedPrompt')
if [ -n "$texte" ]; then
  echo "$1 enthält Texte der Tests:" >&2
  echo "$texte" | head -20 >&2
  exit 1
fi
