#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds the
# library, its plugins and pipedb, makes the example pump discharge line
# from its model document, saves it, shows it with `pipedb info` and draws
# it with `pipedb plot`.
#   scripts/run.sh [FOLDER]   the model and its picture go to FOLDER (default: a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
log="$(mktemp -t pipedb-build.XXXXXX.log)"
printf 'building pipedb (log: %s) ... ' "$log"
if ! { scripts/install-deps.sh && cmake --preset default && cmake --build --preset default -j 4 --target pipedb; } >"$log" 2>&1; then
  echo "failed"
  tail -n 30 "$log"
  exit 1
fi
echo "done"
folder="${1:-$(mktemp -d)}"
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"
model="$folder/pump-discharge.dbs"
picture="$folder/pump-discharge.svg"
build/bin/pipedb convert --force examples/pump-discharge.json "$model"
build/bin/pipedb info "$model"
build/bin/pipedb plot "$model" -o "$picture" --labels
echo
echo "model:   $model"
echo "picture: $picture"
