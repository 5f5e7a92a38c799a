#!/usr/bin/env bash
# By hand, not in CI: builds the tests into build-tsan/ under ThreadSanitizer
# and runs those that sort, search and export long lists in worker threads
# (or the tests named as arguments, as CTest regular expressions). Qt's
# libraries are not instrumented: reports whose threads are all Qt's own (its
# raster painter's pool "Thread (pooled)", the file dialog's "QFileInfoGather")
# come from there; a report from a thread of ours names common/Tratti.cpp or
# common/FoglioEsportazione.cpp where the thread was created.
set -uo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_SANITIZE=thread >/dev/null || exit 1
cmake --build build-tsan -j "$(nproc)" || exit 1
cd build-tsan
if [ $# -eq 0 ]; then
  set -- "tst_Elenco|tst_FoglioEsportazione|tst_Exp|tst_Elenchi|tst_Riepiloghi|tst_Giacenza"
fi
export TSAN_OPTIONS="${TSAN_OPTIONS:-second_deadlock_stack=1 history_size=4 die_after_fork=0}"
esito=0
for prove in "$@"; do
  ctest --output-on-failure -j "$(nproc)" -R "$prove" || esito=1
done
exit $esito
