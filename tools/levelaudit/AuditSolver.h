#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// The audit's one way into the solver. Every search the audit makes goes
// through here, so a faster or differently tuned solver is switched in at
// this one place.
//
// Whether the solver finds a win on each picture within the budget (frames
// simulated per picture), searching several pictures at once on the given
// number of threads.
std::vector<bool> SolverFindsWins(const std::vector<QImage>& pictures, std::int64_t budget, int threads);
