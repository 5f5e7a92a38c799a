#!/usr/bin/env bash
# Set-up, build of the program and the files beside it (not the tests and
# benchmarks), and start of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh Quarvel
exec build/Quarvel
