#include "LevelSearch.h"

#include "LevelSolver.h"
#include "ScriptedPlay.h"
#include "SearchRace.h"

#include <algorithm>

namespace {

// Beyond this many moves waiting, the worse half is dropped: a bound on
// memory, reached only by long searches.
constexpr std::size_t MostWaiting = 600'000;

// Where a move heads, to rank it before it is played: walking covers 4
// pixels a frame, a jump rises about 54 pixels in its first 4 frames.
constexpr long double WalkSpeed = 4;
constexpr long double JumpRise = 54;
constexpr int RankedFrames = 4;

constexpr std::int64_t CancelCheckFrames = 4096;

}  // namespace

TLevelSearch::TLevelSearch(const TCrownGuide& guide, const TSolverOptions& options, TSearchRace& race,
                           const TSearchPlan& plan)
    : FGuide(guide), FOptions(options), FRace(race), FPlan(plan), FFrontier(plan.Crowding)
{
}

void TLevelSearch::Seed(const std::vector<TSearchSeed>& seeds)
{
    for (const TSearchSeed& seed : seeds) {
        if (seed.Game.FrameWon)
            Won(seed.Frame, -1, seed.Move);
        else
            Keep(seed.Game, seed.Frame, -1, seed.Move);
    }
}

bool TLevelSearch::Step(int moves)
{
    for (int i = 0; i < moves; ++i)
        if (!PlayOne())
            return false;
    return true;
}

// Takes the best waiting move and plays it for a run; false once there is
// nothing left to play or no frame left to play it with.
bool TLevelSearch::PlayOne()
{
    std::int32_t slot = -1;
    std::uint8_t move = 0;
    while (slot < 0) {
        if (FFrontier.Empty())
            return false;
        const TSearchFrontier::TEntry taken = FFrontier.Pop();
        if (Stale(FKept[std::size_t(taken.Slot)])) {
            Release(taken.Slot);
            continue;
        }
        slot = taken.Slot;
        move = taken.Move;
    }
    const TKept& from = FKept[std::size_t(slot)];
    const TRunEnd end = PlayRun(from.Game, move);
    if (end == TRunEnd::OutOfFrames)
        return false;
    if (end == TRunEnd::Won)
        Won(from.Frame + FPlayedFrames, from.Node, move);
    else if (end == TRunEnd::InPlay)
        Keep(FPlayed, from.Frame + FPlayedFrames, from.Node, move);
    Release(slot);
    if (FFrontier.Size() > MostWaiting)
        for (const TSearchFrontier::TEntry& dropped : FFrontier.Trim())
            Release(dropped.Slot);
    return true;
}

// Plays one move for a run on a copy of the game: until the run is over,
// the crown is touched or the player is hit.
TLevelSearch::TRunEnd TLevelSearch::PlayRun(const TGame& game, std::uint8_t move)
{
    FPlayed = game;
    ApplyKeys(FPlayed.Keyboard, SearchMoves[move]);
    const std::int64_t granted = FRace.Grant(FOptions.MinHold);
    FPlayedFrames = 0;
    TRunEnd end = TRunEnd::InPlay;
    while (FPlayedFrames < FOptions.MinHold) {
        // A very long run still stops soon once the race is over.
        const bool checkRace = FPlayedFrames > 0 && FPlayedFrames % CancelCheckFrames == 0;
        if (FPlayedFrames == granted || (checkRace && FRace.Over())) {
            end = TRunEnd::OutOfFrames;
            break;
        }
        FPlayed.LoopTimer();
        ++FPlayedFrames;
        if (FPlayed.FrameWon) {
            end = TRunEnd::Won;
            break;
        }
        if (!FPlayed.LoopEnabled) {
            end = TRunEnd::Ended;  // hit (or left): no way forward
            break;
        }
    }
    FRace.Refund(granted - FPlayedFrames);
    return end;
}

// A kept state whose key has since been reached earlier is not played on.
bool TLevelSearch::Stale(const TKept& kept) const
{
    return FSeen.find(kept.Key)->second < kept.Frame;
}

// A state not seen before, or reached earlier than before, is kept with all
// its moves waiting; one that can no longer beat the best win is not.
void TLevelSearch::Keep(const TGame& game, std::int64_t frame, std::int32_t parent, std::uint8_t move)
{
    const double toCrown = FGuide.FramesToCrown(game);
    if (double(frame) + FPlan.Hope * toCrown >= double(FRace.Before()))
        return;
    const std::uint64_t key = SearchKeyOf(game, FPlan.Grid);
    auto [seen, added] = FSeen.try_emplace(key, frame);
    if (!added) {
        if (seen->second <= frame)
            return;
        seen->second = frame;
    }
    FNodes.push_back({parent, move});
    const std::int32_t slot = Store(game);
    TKept& kept = FKept[std::size_t(slot)];
    kept.Key = key;
    kept.Frame = frame;
    kept.Node = std::int32_t(FNodes.size() - 1);
    kept.Waiting = int(SearchMoves.size());
    NoteCloseness(game);
    QueueMoves(game, frame, slot);
}

void TLevelSearch::NoteCloseness(const TGame& game)
{
    if (const double here = FGuide.Closeness(game); here < FClosest) {
        FClosest = here;
        FClosestX = game.Player.X;
        FClosestY = game.Player.Y;
    }
}

// Each move of a kept state waits, ranked by where it heads.
void TLevelSearch::QueueMoves(const TGame& game, std::int64_t frame, std::int32_t slot)
{
    const TZumbrel& p = game.Player;
    const std::uint64_t region = SearchRegionOf(game);
    const long double run = std::min(FOptions.MinHold, RankedFrames);
    for (std::uint8_t m = 0; m < SearchMoves.size(); ++m) {
        const TFrameKeys& keys = SearchMoves[m];
        const long double dx = keys.Right ? WalkSpeed * run : keys.Left ? -WalkSpeed * run : 0;
        const long double dy = keys.Jump && p.CanJump ? -JumpRise : 0;
        const double heads = FGuide.FramesFrom(p.X + dx, p.Y + dy, game);
        FFrontier.Push(region, {FPlan.Guide * heads + FPlan.Time * double(frame), frame, slot, m});
    }
}

void TLevelSearch::Won(std::int64_t frame, std::int32_t parent, std::uint8_t move)
{
    if (frame >= FRace.Before())
        return;
    FNodes.push_back({parent, move});
    FRace.Won(frame, ScriptOf(std::int32_t(FNodes.size() - 1)));
}

// One waiting move fewer from a kept state; its slot is free once none is.
void TLevelSearch::Release(std::int32_t slot)
{
    if (--FKept[std::size_t(slot)].Waiting == 0)
        FFreeSlots.push_back(slot);
}

std::int32_t TLevelSearch::Store(const TGame& game)
{
    if (FFreeSlots.empty()) {
        FKept.push_back({game});
        return std::int32_t(FKept.size() - 1);
    }
    const std::int32_t slot = FFreeSlots.back();
    FFreeSlots.pop_back();
    FKept[std::size_t(slot)].Game = game;
    return slot;
}

// The keys along the path to a node, each node's move held for one run;
// equal moves in a row merge into one run.
TKeyScript TLevelSearch::ScriptOf(std::int32_t node) const
{
    std::vector<std::uint8_t> moves;
    for (std::int32_t n = node; n >= 0; n = FNodes[std::size_t(n)].Parent)
        moves.push_back(FNodes[std::size_t(n)].Move);
    TKeyScript script;
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        script.Append(SearchMoves[*move], FOptions.MinHold);
    return script;
}
