#!/usr/bin/env bash
# tarcza writing a target as PNG and as raster PDF against the same target
# drawn and written as PNG by a short pycairo script, at 4800 and 9600 px,
# timed side by side in one hyperfine run for each side (see common.sh);
# prints the medians, the ratios to the peer and the file sizes. With
# BASELINE set to another tarcza binary (an earlier build), its PNG and PDF
# are timed in the same run too, for figures side by side.
#   bench/png_vs_pycairo.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/common.sh
source "$here/common.sh"
build="${1:-$here/../build}"
runs="${2:-9}"
baseline="${BASELINE:-}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for side in 4800 9600; do
  spacing=$(( side * 216 / 4800 ))
  target=(--side "$side" --spacing "$spacing")
  commands=(
    png "$(bench_command "$build/cli/tarcza" "${target[@]}" -o "$out/t.png")"
    pdf "$(bench_command "$build/cli/tarcza" "${target[@]}" -o "$out/t.pdf")"
    peer "$(bench_command /usr/bin/python3 "$here/peer_pycairo.py" "$side" "$spacing" "$out/p.png")"
  )
  if [ -n "$baseline" ]; then
    commands+=(
      base-png "$(bench_command "$baseline" "${target[@]}" -o "$out/b.png")"
      base-pdf "$(bench_command "$baseline" "${target[@]}" -o "$out/b.pdf")"
    )
  fi
  bench_run "$out/times.json" "$runs" "${commands[@]}"
  peer=$(bench_median "$out/times.json" peer)
  echo "side $side: pycairo PNG ${peer} ms ($(bench_size "$out/p.png") bytes)"
  for k in png pdf; do
    t=$(bench_median "$out/times.json" "$k")
    echo "  tarcza $k: ${t} ms ($(bench_size "$out/t.$k") bytes), ratio to pycairo $(bench_ratio "$t" "$peer")"
    if [ -n "$baseline" ]; then
      b=$(bench_median "$out/times.json" "base-$k")
      echo "  baseline $k: ${b} ms ($(bench_size "$out/b.$k") bytes), ratio to pycairo $(bench_ratio "$b" "$peer")"
    fi
  done
done
