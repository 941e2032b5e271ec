#!/usr/bin/env bash
# Configures and builds one preset: "default" (the normal build, into build/)
# or "sanitize" (ASan + UBSan with clang, into build-sanitize/).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
