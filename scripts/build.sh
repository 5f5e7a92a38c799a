#!/usr/bin/env bash
# Configures and builds everything into build/.
# QUARVEL_WERROR=ON makes every compiler warning an error (the test command sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR="${QUARVEL_WERROR:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"
