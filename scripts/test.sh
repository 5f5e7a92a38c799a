#!/usr/bin/env bash
# Set-up; the program alone in a Release build, then everything in the test
# build; both with warnings as errors. Then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR=ON >/dev/null
cmake --build build-release -j "$(nproc)" --target Quarvel
QUARVEL_WERROR=ON scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
