#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh             the normal build
#   scripts/test.sh --sanitize  the same tests under ASan + UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
scripts/build.sh "$preset"
ctest --preset "$preset"
