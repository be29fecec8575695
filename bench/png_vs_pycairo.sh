#!/usr/bin/env bash
# tarcza writing a 4800 px target as PNG against the same target drawn and
# written by a short pycairo script, run alternately; prints the medians.
#   bench/png_vs_pycairo.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-9}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: > "$out/t"; : > "$out/p"
for _ in $(seq "$runs"); do
  ms "$build/cli/tarcza" --side 4800 --spacing 216 -o "$out/t.png" >> "$out/t"
  ms /usr/bin/python3 "$here/peer_pycairo.py" 4800 216 "$out/p.png" >> "$out/p"
done
t=$(median < "$out/t"); p=$(median < "$out/p")
echo "tarcza: ${t} ms  pycairo: ${p} ms  ratio: $(awk -v t="$t" -v p="$p" 'BEGIN {printf "%.2f", t / p}')"
