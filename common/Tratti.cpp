/*
 * Splits n items into ceil(n/Tratti(n))-sized stretches, runs all but the first on async threads
 * and the first on the calling thread, then waits for all.
 */
#include "common/Tratti.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

int Tratti(qsizetype n)
{
    return n < 20000 ? 1 : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void PerTratti(int n, const std::function<void(int da, int a)> &lavoro)
{
    const int tratti = Tratti(n);
    const int tratto = (n + tratti - 1) / tratti;
    std::vector<std::future<void>> altri;
    for (int t = 1; t < tratti; ++t)
        altri.push_back(std::async(std::launch::async, lavoro, t * tratto, std::min(n, (t + 1) * tratto)));
    lavoro(0, std::min(n, tratto));
    for (std::future<void> &altro : altri)
        altro.get();
}
