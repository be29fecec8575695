#!/usr/bin/env bash
# Starts the real program on a private X display from a foreign working
# folder, waits for its window, closes it with the window manager's close
# request and expects a clean exit (code 0).
set -euo pipefail
program="$1"
xclose="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export program xclose
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  "$program" >stdout.txt 2>stderr.txt &
  pid=$!
  if ! "$xclose" "Brovik - rysownik tarcz" 60; then
    kill "$pid" 2>/dev/null || true
    cat stderr.txt >&2
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  cat stderr.txt >&2
  echo "exit code: $status"
  exit "$status"
'
