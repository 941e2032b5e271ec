#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds the
# library, its sibling libraries and pipedb (nothing else, one progress
# line), saves a new model and shows it with `pipedb info`.
#   scripts/run.sh [FOLDER]   the model goes to FOLDER/model.dbs and stays there;
#                             without FOLDER it goes to a temporary folder that is
#                             removed at the end
#   JOBS=4 scripts/run.sh     at most 4 parallel build jobs
set -euo pipefail
cd "$(dirname "$0")/.."
QUIET=1 scripts/build.sh default runtime

if [ $# -gt 0 ]; then
  folder="$1"
  mkdir -p "$folder"
else
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
fi
model="$(cd "$folder" && pwd)/model.dbs"
build/bin/pipedb new "$model"
build/bin/pipedb info "$model"
