#pragma once

#include <QtGlobal>

#include <functional>

// Work over many items split into stretches that run side by side.

// How many stretches side by side for n items: one for a short run, else
// one per processor up to eight.
int Tratti(qsizetype n);

// Runs lavoro over the items 0 to n - 1, split into Tratti(n) stretches side
// by side; returns when every stretch is done.
void PerTratti(int n, const std::function<void(int da, int a)> &lavoro);
