#!/usr/bin/env bash
# Runs every fuzz target (the "fuzz" preset: -O2 with debug information,
# ASan + UBSan) over its seed corpus and dictionary, and prints each
# target's executions.
#   scripts/fuzz.sh [SECONDS]        each target for SECONDS (default 30),
#                                    one process: the short run CI makes
#   scripts/fuzz.sh --campaign [EXECUTIONS] [TARGET ...]
#                                    each target (or those named) until its
#                                    workers together have run EXECUTIONS
#                                    inputs (default 10,000,000), then
#                                    1,000 saves killed (scripts/kill-saves.sh)
# WORKERS=N sets the campaign's processes per target (default: processors
# less one). A finding stops the run: its input is kept in
# build-fuzz/findings/<target>/ and the status is not 0.
set -euo pipefail
cd "$(dirname "$0")/.."

campaign=0
seconds=30
executions=10000000
if [ "${1:-}" = "--campaign" ]; then
  campaign=1
  shift
  if [[ "${1:-}" =~ ^[0-9]+$ ]]; then executions=$1; shift; fi
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
workers="${WORKERS:-$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))}"

scripts/build.sh fuzz
shopt -s nullglob
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/*/; do targets+=("$(basename "$dir")"); done
fi

# Sums the executions that libFuzzer's final statistics report in the logs.
executed_units() {
  cat "$@" 2>/dev/null | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' |
    awk '{ sum += $1 } END { print sum + 0 }'
}

summary=""
for name in "${targets[@]}"; do
  dir="fuzz/$name"
  bin="$PWD/build-fuzz/bin/fuzz_$name"
  [ -x "$bin" ] || continue
  work=$(mktemp -d)
  mkdir -p "$work/corpus" "$work/logs"
  [ -d "$dir/corpus" ] && cp -r "$dir/corpus/." "$work/corpus/"
  findings="$PWD/build-fuzz/findings/$name"
  rm -rf "$findings"
  mkdir -p "$findings"
  options=(-rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "$dir/dictionary" ] && options+=(-dict="$PWD/$dir/dictionary")
  started=$(date +%s)
  status=0
  if [ "$campaign" -eq 1 ]; then
    echo "fuzzing $name: $executions executions over $workers processes"
    per_worker=$(( (executions + workers - 1) / workers ))
    # Each job writes its own fuzz-N.log in the current folder.
    (cd "$work/logs" && "$bin" -jobs="$workers" -workers="$workers" -runs="$per_worker" \
      "${options[@]}" "$work/corpus" >/dev/null 2>&1) || status=$?
    logs=("$work/logs"/fuzz-*.log)
  else
    echo "fuzzing $name for ${seconds}s"
    "$bin" -max_total_time="$seconds" "${options[@]}" "$work/corpus" >"$work/logs/fuzz-0.log" 2>&1 || status=$?
    logs=("$work/logs/fuzz-0.log")
  fi
  elapsed=$(( $(date +%s) - started ))
  runs=$(executed_units "${logs[@]}")
  found=("$findings"/*)
  if [ "$status" -ne 0 ] || [ ${#found[@]} -gt 0 ] || grep -qs 'ERROR: \(libFuzzer\|AddressSanitizer\|UndefinedBehaviorSanitizer\)\|runtime error:' "${logs[@]}"; then
    grep -h -A 30 'ERROR:\|runtime error:' "${logs[@]}" | head -n 60 || true
    echo "fuzz_$name found a fault (exit status $status); inputs kept in $findings"
    rm -rf "$work"
    exit 1
  fi
  summary+=$(printf '%-24s %12s executions in %ss\n' "$name" "$runs" "$elapsed")$'\n'
  rm -rf "$work"
done
printf '\n%s' "$summary"

if [ "$campaign" -eq 1 ] && [ $# -eq 0 ]; then
  scripts/kill-saves.sh 1000 9999
fi
