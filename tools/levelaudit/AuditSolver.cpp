/*
 * Runs the solver over many pictures at once. Threads share an atomic index to claim pictures one
 * at a time, and the calling thread works too.
 */
#include "AuditSolver.h"

#include "LevelSolver.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::vector<bool> SolverFindsWins(const std::vector<QImage>& pictures, std::int64_t budget, int threads)
{
    // Uses char rather than bool because vector<bool> packs bits, and threads writing different
    // elements would race.
    std::vector<char> wins(pictures.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        TSolverOptions options;
        options.MaxFrames = budget;
        for (std::size_t i = next++; i < pictures.size(); i = next++)
            wins[i] = SolveLevel(pictures[i], options).Solved;
    };
    std::vector<std::thread> pool;
    const int count = std::clamp(threads, 1, std::max(1, int(pictures.size())));
    for (int t = 1; t < count; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    return {wins.begin(), wins.end()};
}
