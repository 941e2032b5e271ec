#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the benchmarks and
# the fuzz targets need, when any of them is missing. Chromium (headless),
# Python and a font render and check the pictures of `pipedb plot` and
# `pipedb view`; libjs-three is the 3-D library that `pipedb view` carries
# into its pages; the Python headers, pybind11 and pytest build and test the
# Python package.
set -euo pipefail
packages=(build-essential cmake ninja-build clang libclang-rt-dev libsqlite3-dev
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev locales pkg-config
          chromium python3 fonts-dejavu-core libjs-three python3-dev pybind11-dev python3-pytest)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
