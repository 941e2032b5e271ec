#!/usr/bin/env bash
# Configures and builds one preset: "default" (the normal build, into build/)
# or "sanitize" (ASan + UBSan with clang, into build-sanitize/).
#   scripts/build.sh [PRESET] [TARGET ...]   only those targets when named
# JOBS=N limits the parallel jobs (default: every processor). With
# QUIET=1 the build shows one progress line on a terminal and nothing
# otherwise; its whole output is shown only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
jobs="${JOBS:-$(nproc)}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
build=(cmake --build --preset "$preset" -j "$jobs")
[ $# -gt 0 ] && build+=(--target "$@")

if [ "${QUIET:-0}" != 1 ]; then
  "${build[@]}"
  exit
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
if [ -t 1 ]; then
  # Ninja's "[n/m] ..." lines, each drawn over the last one.
  width=$(( $(tput cols 2>/dev/null || echo 80) - 1 ))
  set +e
  "${build[@]}" 2>&1 | tee "$log" | while IFS= read -r line; do
    printf '\r\033[K%s' "${line:0:$width}"
  done
  status=${PIPESTATUS[0]}
  set -e
  printf '\r\033[K'
else
  "${build[@]}" >"$log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  exit "$status"
fi
