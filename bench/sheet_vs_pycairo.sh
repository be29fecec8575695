#!/usr/bin/env bash
# tarcza writing a sheet of 12 air rifle faces on A4, as vector PDF, as SVG
# and as PNG at 600 dpi, against the same sheet drawn by a short pycairo script,
# run alternately; prints the medians and their ratios.
#   bench/sheet_vs_pycairo.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-9}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
sheet=(--face issf-10m-air-rifle --count 12)
for format in pdf svg png; do
  : > "$out/t"; : > "$out/p"
  for _ in $(seq "$runs"); do
    ms "$build/cli/tarcza" "${sheet[@]}" --dpi 600 -o "$out/t.$format" >> "$out/t"
    ms /usr/bin/python3 "$here/peer_sheet_pycairo.py" "$out/p.$format" 600 >> "$out/p"
  done
  t=$(median < "$out/t"); p=$(median < "$out/p")
  echo "$format: tarcza ${t} ms  pycairo ${p} ms  ratio $(awk -v t="$t" -v p="$p" 'BEGIN {printf "%.2f", t / p}')"
done
