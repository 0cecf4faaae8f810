#!/usr/bin/env bash
# Starts the program under a virtual X server and waits for its main window "Pellinor 2015",
# printing the time it took; then starts a second instance, which must show its message (a second
# window of that title) without starting the program (no new start line in the log).
# The program's output is kept and shown; a line of a sanitizer or a Qt warning in it fails the
# test, so that a build with sanitizers shows what they find.
set -euo pipefail
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"   # settings and per-user files of this run stay in the scratch folder
# The settings and data folders of the run go with it: a user's own, named by these variables,
# would reopen that user's last client and change what the run shows.
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
# Qt's messages carry their kind in front, so that warnings can be told from other output.
export QT_MESSAGE_PATTERN='%{type}: %{message}'
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A server number of its own: two "xvfb-run -a" started at once can pick the same one.
# The output is scanned for warnings whatever the window checks found.
status=0
xvfb-run -n $((100 + RANDOM % 800)) -a -s "-screen 0 1280x1024x24" bash -c '
  program="$0"; work="$1"
  log="$(dirname "$program")/lofi.dat"
  fenster() { xwininfo -root -tree 2>/dev/null | grep -c "\"Pellinor 2015\"" || true; }
  # The main window itself: the splash and the message carry the same title but are small.
  hauptfenster() { xwininfo -root -tree 2>/dev/null | grep "\"Pellinor 2015\"" | grep -Eq " [0-9]{4,}x[0-9]{3,}\+"; }
  starts() { grep -c "Programmstart" "$log" 2>/dev/null || true; }
  begin=$(date +%s%N)
  "$program" >"$work/program.out" 2>&1 &
  pid=$!
  for i in $(seq 1 200); do
    if hauptfenster; then
      echo "main window \"Pellinor 2015\" is shown after $(( ($(date +%s%N) - begin) / 1000000 )) ms (the splash stays 2500 ms)"
      vorher=$(starts)
      "$program" >"$work/second.out" 2>&1 &
      second=$!
      # A loaded machine can take long to show the message: up to 30 s.
      for j in $(seq 1 150); do
        [ "$(fenster)" -ge 2 ] && break
        kill -0 $second 2>/dev/null || break
        sleep 0.2
      done
      ok=0
      if [ "$(fenster)" -ge 2 ] && kill -0 $second 2>/dev/null && [ "$(starts)" = "$vorher" ]; then
        echo "a second instance shows its message and does not start"
        ok=1
      else
        echo "the second instance did not behave: windows $(fenster), starts $vorher -> $(starts)"
        xwininfo -root -tree || true
        cat "$work/second.out"
      fi
      kill $second 2>/dev/null || true; wait $second 2>/dev/null || true
      kill $pid; wait $pid 2>/dev/null || true
      [ $ok = 1 ] && exit 0 || exit 1
    fi
    if ! kill -0 $pid 2>/dev/null; then
      wait $pid; echo "the program ended (status $?) before its window appeared:"; cat "$work/program.out"; exit 1
    fi
    sleep 0.2
  done
  echo "no window \"Pellinor 2015\" after 40 s"
  xwininfo -root -tree || true
  cat "$work/program.out"
  kill $pid; exit 1
' "$program" "$work"

muster='^(warning|critical|fatal): |runtime error: |^==[0-9]+==(ERROR|WARNING): |Sanitizer'
for out in "$work/program.out" "$work/second.out"; do
  [ -f "$out" ] || continue
  echo "--- output of the program ($(basename "$out"))"
  cat "$out"
  echo "---"
  if grep -Eq "$muster" "$out"; then
    echo "FAIL: the program wrote warnings:"
    grep -E "$muster" "$out"
    exit 1
  fi
done
exit $status
