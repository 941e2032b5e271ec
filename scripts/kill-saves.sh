#!/usr/bin/env bash
# Kills saves with SIGKILL at moments spread over the whole save and checks
# what each kill leaves (tests/facade/save_kill_test.cpp):
#   scripts/kill-saves.sh [kills, default 1000] [rows, default 9999]
# The test suite runs a short form of it (20 kills of 1,000 rows).
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
rows="${2:-9999}"
scripts/build.sh default
TARVEX_BUILD_BIN="$PWD/build/bin" TARVEX_SOURCE_DIR="$PWD" TARVEX_SAVE_KILLS="$kills" TARVEX_SAVE_KILL_ROWS="$rows" \
  build/bin/test_facade --gtest_filter='SaveKill.*' --gtest_brief=1
