#!/usr/bin/env bash
# Starts the program under a virtual X server and waits for its main window "Pellinor 2015".
set -euo pipefail
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"   # settings and per-user files of this run stay in the scratch folder

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" >"$1/program.out" 2>&1 &
  pid=$!
  for i in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Pellinor 2015\""; then
      echo "main window \"Pellinor 2015\" is shown"
      kill $pid; wait $pid 2>/dev/null || true
      exit 0
    fi
    if ! kill -0 $pid 2>/dev/null; then
      wait $pid; echo "the program ended (status $?) before its window appeared:"; cat "$1/program.out"; exit 1
    fi
    sleep 0.2
  done
  echo "no window \"Pellinor 2015\" after 20 s"
  xwininfo -root -tree || true
  cat "$1/program.out"
  kill $pid; exit 1
' "$program" "$work"
