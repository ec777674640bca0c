#pragma once

#include <QImage>

// The built-in levels the benchmarks measure, chosen by their content.
struct TBenchLevel {
    int Number = 0;  // 0 when no built-in level is available
    QImage Picture;
};

TBenchLevel MostActorsLevel();        // the most actors to step and draw
TBenchLevel MostSwitchPointsLevel();  // the largest scan and colour lists
TBenchLevel MidSizedLevel();          // a typical level for the solver
