#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds the
# library, its sibling libraries and pipedb (nothing else, one progress
# line), makes the example pump discharge line from its model document,
# saves it, shows it with `pipedb info` and draws it: an SVG picture
# (`pipedb plot`) and a 3-D page that opens in a browser with no network
# (`pipedb view`).
#   scripts/run.sh [FOLDER]   the model and its pictures go to FOLDER and stay there;
#                             without FOLDER they go to a temporary folder that is
#                             removed at the end
#   scripts/run.sh --python [FOLDER]
#                             the same line built from Python instead: builds the
#                             Python package too and runs examples/python/pump_line.py
#                             (saved, listed with its points, checked, drawn)
#   JOBS=4 scripts/run.sh     at most 4 parallel build jobs
set -euo pipefail
cd "$(dirname "$0")/.."
python=0
if [ "${1:-}" = "--python" ]; then
  python=1
  shift
fi
if [ "$python" = 1 ]; then
  QUIET=1 scripts/build.sh default runtime python_package
else
  QUIET=1 scripts/build.sh default runtime
fi

if [ $# -gt 0 ]; then
  folder="$1"
  mkdir -p "$folder"
else
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
fi
folder="$(cd "$folder" && pwd)"
if [ "$python" = 1 ]; then
  # The interpreter the package was built for.
  interpreter=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' build/CMakeCache.txt)
  PYTHONPATH="$PWD/build/python" "${interpreter:-python3}" examples/python/pump_line.py "$folder"
  exit
fi
model="$folder/pump-discharge.dbs"
picture="$folder/pump-discharge.svg"
page="$folder/pump-discharge.html"
build/bin/pipedb convert --force examples/pump-discharge.json "$model"
build/bin/pipedb info "$model"
build/bin/pipedb plot "$model" -o "$picture" --labels
build/bin/pipedb view "$model" -o "$page"
if [ $# -gt 0 ]; then
  echo
  echo "model:   $model"
  echo "picture: $picture"
  echo "3-D:     $page"
fi
