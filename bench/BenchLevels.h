#pragma once

#include <QImage>

#include <cstddef>

// The built-in levels the benchmarks measure, chosen by their content.
struct TBenchLevel {
    int Number = 0;  // 0 when no built-in level is available
    QImage Picture;
};

TBenchLevel MostActorsLevel();        // the most actors to step and draw
TBenchLevel MostSwitchPointsLevel();  // the largest scan and colour lists
TBenchLevel MidSizedLevel();          // a typical level for the solver
TBenchLevel BuiltInLevel(int number);

// What a level holds, to relate its cost to its content.
struct TLevelContent {
    std::size_t Actors = 0;
    std::size_t SwitchPoints = 0;
};
TLevelContent ContentOf(int number);
