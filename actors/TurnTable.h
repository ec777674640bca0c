#pragma once

#include <cstddef>
#include <vector>

// The sine and cosine of a turning actor's angle. Every disc of every level
// starts at angle 0 and turns by the same step a frame, and so does every
// pair of scissors: the angles games ask for are, frame by frame, the same
// ones every game asks for. A long double's sine costs a slow reduction of
// its argument, so the table works each angle of that path out once, when
// it is first asked for, and gives it to every later frame, game and search.
// An angle off the path is worked out and the last such one kept. For any
// angle (the same bits) it gives what sinl and cosl give.
class TTurnTable {
public:
    explicit TTurnTable(long double step);

    long double Sin(long double angle) { return Find(angle).Sin; }
    long double Cos(long double angle) { return Find(angle).Cos; }

private:
    struct TTurn {
        long double Angle;
        long double Sin;
        long double Cos;
    };

    static TTurn WorkOut(long double angle);
    const TTurn& Find(long double angle);
    const TTurn* OnPath(long double angle);

    long double FStep;
    std::vector<TTurn> FPath;  // FPath[n]: the angle after n steps from 0
    std::size_t FLast = 0;     // the entry asked for last
    TTurn FAside;
};
