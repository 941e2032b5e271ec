#!/usr/bin/env bash
# Checks the include direction (doc/architecture.md), installs what is
# missing, builds and runs every test.
#   scripts/test.sh             the normal build
#   scripts/test.sh --sanitize  the same tests under ASan + UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
scripts/check-includes.sh
scripts/build.sh "$preset"
ctest --preset "$preset"
