#pragma once
// Timing shared by the benchmarks: a task's duration in milliseconds, and the
// median of repeated rounds (steadier than the mean on a loaded machine).

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double mediane(std::vector<double> durees)
{
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

inline double chronometrer(const std::function<void()> &travail)
{
    const auto debut = std::chrono::steady_clock::now();
    travail();
    const auto fin = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}
