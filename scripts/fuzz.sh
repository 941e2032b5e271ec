#!/usr/bin/env bash
# Runs every fuzz target (the "fuzz" preset: -O2 with debug information,
# ASan + UBSan) over its seed corpus and dictionary for a bounded time, and
# prints each target's executions:
#   scripts/fuzz.sh [seconds per target, default 30]
# A campaign (300 seconds a target or more) also kills 1,000 saves
# (scripts/kill-saves.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/build.sh fuzz
shopt -s nullglob
summary=""
for dir in fuzz/*/; do
  name=$(basename "$dir")
  bin="build-fuzz/bin/fuzz_$name"
  [ -x "$bin" ] || continue
  work=$(mktemp -d)
  [ -d "$dir/corpus" ] && cp -r "$dir/corpus/." "$work/"
  dict=()
  [ -f "$dir/dictionary" ] && dict=(-dict="$dir/dictionary")
  echo "fuzzing $name for ${seconds}s"
  log=$(mktemp)
  status=0
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" "$work" >"$log" 2>&1 || status=$?
  tail -n 12 "$log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  summary+=$(printf '%-24s %12s executions in %ss\n' "$name" "$runs" "$seconds")$'\n'
  rm -rf "$work" "$log"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit status $status)"; exit "$status"; }
done
printf '\n%s' "$summary"

if [ "$seconds" -ge 300 ]; then
  scripts/kill-saves.sh 1000 9999
fi
