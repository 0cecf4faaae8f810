#!/usr/bin/env bash
# The smoke test fails when the program writes a warning: run it on the program behind a wrapper
# that writes a Qt warning line and a sanitizer line first.
set -uo pipefail
smoke="$1" program="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/program" <<WRAPPER
#!/usr/bin/env bash
echo "warning: QWidget::setLayout: Attempting to set QLayout on a widget which already has a layout" >&2
echo "/src/x.cpp:12:5: runtime error: signed integer overflow" >&2
exec "$program"
WRAPPER
chmod +x "$work/program"
out=$("$smoke" "$work/program" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -ne 0 ] || { echo "FAIL: the smoke test passed a program that wrote warnings"; exit 1; }
printf '%s\n' "$out" | grep -q 'FAIL: the program wrote warnings' || { echo "FAIL: no warning reported"; exit 1; }
printf '%s\n' "$out" | grep -q 'runtime error: signed integer overflow' || { echo "FAIL: the sanitizer line is not shown"; exit 1; }
echo "ok"
