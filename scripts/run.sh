#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds the
# library, its sibling libraries and pipedb (nothing else, one progress
# line), makes the example pump discharge line from its model document,
# saves it, shows it with `pipedb info` and draws it with `pipedb plot`.
#   scripts/run.sh [FOLDER]   the model and its picture go to FOLDER and stay there;
#                             without FOLDER they go to a temporary folder that is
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
folder="$(cd "$folder" && pwd)"
model="$folder/pump-discharge.dbs"
picture="$folder/pump-discharge.svg"
build/bin/pipedb convert --force examples/pump-discharge.json "$model"
build/bin/pipedb info "$model"
build/bin/pipedb plot "$model" -o "$picture" --labels
if [ $# -gt 0 ]; then
  echo
  echo "model:   $model"
  echo "picture: $picture"
fi
