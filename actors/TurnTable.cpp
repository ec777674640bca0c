#include "TurnTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Five minutes of frames: longer than most games last, under a megabyte.
constexpr std::size_t PathTurns = 64 * 60 * 5;

// The same angle, told apart from its negative zero as the sine does.
bool Same(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

TTurnTable::TTurnTable(long double step) : FStep(step), FAside{NAN, NAN, NAN}
{
    // Filled in order, so that its angles grow and a search can find one.
    FPath.reserve(PathTurns);
    FPath.push_back(WorkOut(0));
}

TTurnTable::TTurn TTurnTable::WorkOut(long double angle)
{
    TTurn turn{angle, 0, 0};
    sincosl(angle, &turn.Sin, &turn.Cos);
    return turn;
}

const TTurnTable::TTurn& TTurnTable::Find(long double angle)
{
    if (const TTurn* turn = OnPath(angle))
        return *turn;
    if (!Same(FAside.Angle, angle))
        FAside = WorkOut(angle);
    return FAside;
}

// A game asks for the angle it asked for last (another actor of the same
// frame) or the next one; a search that goes back to an earlier state asks
// for one further back.
const TTurnTable::TTurn* TTurnTable::OnPath(long double angle)
{
    if (Same(FPath[FLast].Angle, angle))
        return &FPath[FLast];
    if (FLast + 1 < FPath.size() && Same(FPath[FLast + 1].Angle, angle))
        return &FPath[++FLast];
    if (FPath.size() < PathTurns && Same(FPath.back().Angle + FStep, angle)) {
        FPath.push_back(WorkOut(angle));
        FLast = FPath.size() - 1;
        return &FPath.back();
    }
    const auto found = std::lower_bound(FPath.begin(), FPath.end(), angle,
                                        [](const TTurn& turn, long double a) { return turn.Angle < a; });
    if (found == FPath.end() || !Same(found->Angle, angle))
        return nullptr;
    FLast = std::size_t(found - FPath.begin());
    return &*found;
}
