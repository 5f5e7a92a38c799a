#!/usr/bin/env bash
# Configures and builds into build/: every target, or only the targets named
# (scripts/build.sh Quarvel: the program and the files beside it).
# QUARVEL_WERROR=ON makes every compiler warning an error (the test command sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR="${QUARVEL_WERROR:-OFF}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
