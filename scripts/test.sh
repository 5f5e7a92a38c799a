#!/usr/bin/env bash
# Set-up; a Release build, the test build and the test build under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), all with
# warnings as errors; then every test, in the test build and under the
# sanitizers, where any report fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR=ON >/dev/null
cmake --build build-release -j "$(nproc)"
QUARVEL_WERROR=ON scripts/build.sh
# -O1 and line tables only: a third less to compile, stacks still name every line.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
      -DQUARVEL_WERROR=ON "-DQUARVEL_SANITIZE=address;undefined" >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build && ctest --output-on-failure -j "$(nproc)")
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
