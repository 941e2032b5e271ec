#!/usr/bin/env bash
# Installs the library into a temporary prefix and builds examples/host
# against the installed package twice, once through find_package and once
# through pkg-config, and runs both.
#   scripts/host-example.sh        JOBS=N limits the parallel build jobs
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs="${JOBS:-$(nproc)}"
QUIET=1 scripts/build.sh default runtime python_package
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

echo "the Python package from the prefix's site-packages"
interpreter=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' build/CMakeCache.txt)
site=$(sed -n 's/^TARVEX_PYTHON_INSTALL_DIR:[A-Z]*=//p' build/CMakeCache.txt)
[ -n "$interpreter" ] && [ -n "$site" ] && [ -d "$prefix/$site/tarvexpipedb" ] || {
  echo "host-example: the Python package was not installed into $prefix" >&2
  exit 1
}
# From another folder, so that nothing of the build tree is found.
(cd "$work" && env -u PYTHONPATH PYTHONPATH="$prefix/$site" "$interpreter" -c '
import sys, warnings, tarvexpipedb as tp
warnings.simplefilter("error", tp.LibraryWarning)  # the sibling libraries are found in the prefix
assert tp.__file__.startswith(sys.argv[1]), tp.__file__
m = tp.Model.new()
assert m.pipe_library.startswith(sys.argv[1]), m.pipe_library  # the shipped library, installed with it
m.rows.append(tp.Row(label="10", kind="From"))
m.save(sys.argv[2])
print("imported from", tp.__file__, "and saved", sys.argv[2])
' "$prefix" "$work/models-pkg/python.dbs")
