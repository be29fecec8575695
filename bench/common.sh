# shellcheck shell=bash
# Helpers of the whole-command benchmarks (png_vs_pycairo.sh,
# sheet_vs_pycairo.sh), which source this file. Each command is timed by
# hyperfine without a shell in between (-N), so neither side pays for a
# shell's fork or a clock program's start; the medians come from its JSON
# export.

command -v hyperfine >/dev/null || {
  echo "$(basename "$0"): needs hyperfine (scripts/deps installs it)" >&2
  exit 1
}

# The arguments as one command line for hyperfine, each quoted as a shell
# word.
bench_command() {
  local words=() word
  for word in "$@"; do words+=("$(printf '%q' "$word")"); done
  echo "${words[*]}"
}

# bench_run JSON RUNS NAME COMMAND [NAME COMMAND]...: times the named
# command lines (made with bench_command) in one hyperfine run, 3 warm-ups
# and RUNS runs each, into JSON. What hyperfine says is shown only when it
# fails.
bench_run() {
  local json="$1" runs="$2" args=()
  shift 2
  while [ $# -gt 0 ]; do
    args+=(--command-name "$1" "$2")
    shift 2
  done
  hyperfine -N --warmup 3 --runs "$runs" --style none --export-json "$json" "${args[@]}" >"$json.log" 2>&1 || {
    cat "$json.log" >&2
    return 1
  }
}

# bench_median JSON NAME: the named command's median in milliseconds.
bench_median() {
  python3 - "$1" "$2" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
print("%.1f" % (1000 * next(r["median"] for r in results if r["command"] == sys.argv[2])))
EOF
}

# bench_ratio A B [DECIMALS]: A / B, with 3 decimals unless told.
bench_ratio() { awk -v a="$1" -v b="$2" -v d="${3:-3}" 'BEGIN {printf "%." d "f", a / b}'; }

# bench_size FILE: its size in bytes.
bench_size() { stat -c %s "$1"; }
