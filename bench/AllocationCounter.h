#pragma once

#include <cstdint>

// The number of heap allocations made through operator new so far in this
// program, so a benchmark can report how many one iteration makes.
std::uint64_t AllocationCount();
