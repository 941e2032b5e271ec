#!/usr/bin/env bash
# Races saves in real processes and prints what each race left
# (tests/facade/save_race_test.cpp, tests/pipedb/save_race_test.cpp):
#   scripts/race-saves.sh [rounds, default 500]
# two writers of one model, each saving `rounds` times beside a reader; then
# `rounds` / 5 rounds of pipedb dump, info and check beside a saving process,
# and as many races of two convert --force to one target. The test suite
# runs short forms of each.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-500}"
scripts/build.sh default
export TARVEX_BUILD_BIN="$PWD/build/bin" TARVEX_SOURCE_DIR="$PWD"
TARVEX_SAVE_RACES="$rounds" build/bin/test_facade --gtest_filter='SaveRace.*' --gtest_brief=1
TARVEX_PIPEDB_RACES="$((rounds / 5))" build/bin/test_pipedb \
  --gtest_filter='PipedbBesideASave.*:PipedbConvertRace.*' --gtest_brief=1
