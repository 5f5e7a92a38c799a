#!/usr/bin/env bash
# Set-up; a Release build and the test build, both with warnings as errors;
# then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR=ON >/dev/null
cmake --build build-release -j "$(nproc)"
QUARVEL_WERROR=ON scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
