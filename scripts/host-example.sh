#!/usr/bin/env bash
# Installs the library into a temporary prefix and builds examples/host
# against the installed package twice, once through find_package and once
# through pkg-config, and runs both.
#   scripts/host-example.sh        JOBS=N limits the parallel build jobs
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs="${JOBS:-$(nproc)}"
QUIET=1 scripts/build.sh default runtime
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null

echo "host example with find_package(TarvexPipeDb)"
cmake -S examples/host -B "$work/cmake-host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-host" -j "$jobs" >/dev/null
mkdir "$work/models-cmake"
"$work/cmake-host/host" "$work/models-cmake"

echo "host example with pkg-config tarvexpipedb (C++17)"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
libdir=$(pkg-config --variable=libdir tarvexpipedb)
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++17 -Wall -Wextra -o "$work/pkg-host" "$root/examples/host/host.cpp" \
  $(pkg-config --cflags --libs tarvexpipedb) -Wl,-rpath,"$libdir"
mkdir "$work/models-pkg"
"$work/pkg-host" "$work/models-pkg"
