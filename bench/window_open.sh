#!/usr/bin/env bash
# The windows' opening times: from the start of the program to its window
# mapped on a private X display (Xvfb), timed by tests/app's tarcza_xopen,
# which then closes the window as its title bar's button would. Measured:
#   main      rysownik-tarcz, the main window (and, with BASELINE=, another
#             rysownik-tarcz, an earlier build, the same way in the same run)
#   sheets    rysownik-tarcz --sheets, the sheet window alone
# The runs of the programs alternate, so that a slower moment of the machine
# falls on all of them alike; the medians (and the 90th percentiles) are
# printed. The printers are a private test spooler (scripts/testqueue), the
# sheet window's settings a fresh folder.
#   bench/window_open.sh [build-dir] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-21}"
program="$build/app/rysownik-tarcz"
xopen="$build/tests/app/tarcza_xopen"
baseline="${BASELINE:-}"
for tool in "$program" "$xopen" ${baseline:+"$baseline"}; do
  [ -x "$tool" ] || { echo "$(basename "$0"): $tool is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  "$root/scripts/testqueue" stop "$work/queue" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"$root/scripts/testqueue" start "$work/queue" >"$work/queue.log" 2>&1 || { cat "$work/queue.log" >&2; exit 1; }
eval "$("$root/scripts/testqueue" env "$work/queue" | sed 's/^/export /')"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
cd "$work"

# time NAME TITLE PROGRAM [ARG...]: one opening, its milliseconds appended to NAME.
time_one() {
  local name="$1" title="$2"
  shift 2
  "$xopen" "$title" --seconds 30 -- "$@" >>"$work/$name.ms" 2>>"$work/$name.log" ||
    { echo "$(basename "$0"): $name failed:" >&2; cat "$work/$name.log" >&2; exit 1; }
}
# One of each first, unmeasured: the files the programs read are then in
# the page cache for all runs alike.
for round in $(seq 0 "$runs"); do
  [ "$round" -eq 0 ] && suffix=".warm" || suffix=""
  time_one "main$suffix" "Brovik - rysownik tarcz" "$program"
  [ -z "$baseline" ] || time_one "baseline$suffix" "Brovik - rysownik tarcz" "$baseline"
  time_one "sheets$suffix" "Arkusz tarcz" "$program" --sheets
done

summary() {
  python3 - "$1" "$2" <<'PY'
import statistics, sys
values = sorted(float(v) for v in open(sys.argv[2]))
p90 = values[min(len(values) - 1, int(round(0.9 * (len(values) - 1))))]
print("%-28s median %7.1f ms   p90 %7.1f ms   (%d runs)" % (sys.argv[1], statistics.median(values), p90, len(values)))
PY
}
summary "main window" "$work/main.ms"
[ -z "$baseline" ] || summary "main window, BASELINE" "$work/baseline.ms"
summary "sheet window (--sheets)" "$work/sheets.ms"
if [ -n "$baseline" ]; then
  python3 - "$work/main.ms" "$work/baseline.ms" <<'PY'
import statistics, sys
main, base = (statistics.median(float(v) for v in open(f)) for f in sys.argv[1:])
print("main window: %+.1f ms against BASELINE" % (main - base))
PY
fi
