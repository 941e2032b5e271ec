#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build over its seed corpus for a
# bounded time: scripts/fuzz.sh [seconds per target, default 30]. A campaign
# (300 seconds a target or more) also kills 1,000 saves (scripts/kill-saves.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/build.sh sanitize
shopt -s nullglob
for dir in fuzz/*/; do
  name=$(basename "$dir")
  bin="build-sanitize/bin/fuzz_$name"
  [ -x "$bin" ] || continue
  work=$(mktemp -d)
  [ -d "$dir/corpus" ] && cp -r "$dir/corpus/." "$work/"
  echo "fuzzing $name for ${seconds}s"
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>&1 | tail -n 12
  rm -rf "$work"
done

if [ "$seconds" -ge 300 ]; then
  scripts/kill-saves.sh 1000 9999
fi
