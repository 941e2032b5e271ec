#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds, saves a
# new model and shows it with `pipedb info`.
#   scripts/run.sh [FOLDER]   the model goes to FOLDER/model.dbs (default: a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default
folder="${1:-$(mktemp -d)}"
mkdir -p "$folder"
model="$(cd "$folder" && pwd)/model.dbs"
build/bin/pipedb new "$model"
build/bin/pipedb info "$model"
