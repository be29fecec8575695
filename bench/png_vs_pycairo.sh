#!/usr/bin/env bash
# tarcza writing a target as PNG and as raster PDF against the same target
# drawn and written as PNG by a short pycairo script, run by turns, at 4800
# and 9600 px; prints the medians, the ratios to the peer and the file sizes.
# With BASELINE set to another tarcza binary (an earlier build), it runs by
# turns with them too, for figures side by side.
#   bench/png_vs_pycairo.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-9}"
baseline="${BASELINE:-}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
size() { stat -c %s "$1"; }
for side in 4800 9600; do
  spacing=$(( side * 216 / 4800 ))
  kinds=(png pdf peer)
  [ -n "$baseline" ] && kinds+=(base-png base-pdf)
  for k in "${kinds[@]}"; do : > "$out/$k"; done
  for _ in $(seq "$runs"); do
    ms "$build/cli/tarcza" --side "$side" --spacing "$spacing" -o "$out/t.png" >> "$out/png"
    ms "$build/cli/tarcza" --side "$side" --spacing "$spacing" -o "$out/t.pdf" >> "$out/pdf"
    ms /usr/bin/python3 "$here/peer_pycairo.py" "$side" "$spacing" "$out/p.png" >> "$out/peer"
    if [ -n "$baseline" ]; then
      ms "$baseline" --side "$side" --spacing "$spacing" -o "$out/b.png" >> "$out/base-png"
      ms "$baseline" --side "$side" --spacing "$spacing" -o "$out/b.pdf" >> "$out/base-pdf"
    fi
  done
  peer=$(median < "$out/peer")
  echo "side $side: pycairo PNG ${peer} ms ($(size "$out/p.png") bytes)"
  for k in png pdf; do
    t=$(median < "$out/$k")
    echo "  tarcza $k: ${t} ms ($(size "$out/t.$k") bytes), ratio to pycairo $(ratio "$t" "$peer")"
    if [ -n "$baseline" ]; then
      b=$(median < "$out/base-$k")
      echo "  baseline $k: ${b} ms ($(size "$out/b.$k") bytes), ratio to pycairo $(ratio "$b" "$peer")"
    fi
  done
done
