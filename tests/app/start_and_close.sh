#!/usr/bin/env bash
# Starts the real program on a private X display from a foreign working
# folder, waits for its window, closes it with the window manager's close
# request and expects a clean exit (code 0). Without TITLE, the main
# window's; ARGS are the program's arguments.
#   start_and_close.sh PROGRAM XCLOSE [TITLE [ARG...]]
set -euo pipefail
program="$1"
xclose="$2"
title="${3:-Brovik - rysownik tarcz}"
shift 2
if [ $# -gt 0 ]; then shift; fi
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# The server picks a free display itself and writes its number: no race
# with other displays started at the same moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
# What the sheet window remembers stays in the folder.
export XDG_CONFIG_HOME="$work/config"

"$program" "$@" >stdout.txt 2>stderr.txt &
pid=$!
if ! "$xclose" "$title" 60 "$pid"; then
  kill "$pid" 2>/dev/null || true
  cat stderr.txt >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
cat stderr.txt >&2
echo "exit code: $status"
exit "$status"
