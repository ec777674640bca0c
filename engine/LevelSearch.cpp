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
        if (seed.Game.FrameWon) {
            Won(seed.Frame, -1, seed.Move);
            continue;
        }
        Played() = seed.Game;
        Keep(seed.Frame, -1, seed.Move);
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
        if (FKept[std::size_t(taken.Slot)].Superseded) {
            Release(taken.Slot);
            continue;
        }
        slot = taken.Slot;
        move = taken.Move;
    }
    const TKept& from = FKept[std::size_t(slot)];
    const TRunEnd end = PlayRun(from, move);
    if (end == TRunEnd::OutOfFrames)
        return false;
    if (end == TRunEnd::Won)
        Won(from.Frame + FPlayedFrames, from.Node, move);
    else if (end == TRunEnd::InPlay)
        Keep(from.Frame + FPlayedFrames, from.Node, move);
    Release(slot);
    if (FFrontier.Size() > MostWaiting)
        for (const TSearchFrontier::TEntry& dropped : FFrontier.Trim())
            Release(dropped.Slot);
    return true;
}

// The game of the free slot that moves are played into.
TGame& TLevelSearch::Played()
{
    if (FPlayedSlot < 0) {
        if (FFreeSlots.empty()) {
            FKept.Add(TKept{FKept.Size() > 0 ? FKept[0].Game : TGame()});
            FPlayedSlot = std::int32_t(FKept.Size() - 1);
        } else {
            FPlayedSlot = FFreeSlots.back();
            FFreeSlots.pop_back();
        }
    }
    return FKept[std::size_t(FPlayedSlot)].Game;
}

// Plays one move for a run on a copy of the kept game: until the run is
// over, the crown is touched or the player is hit.
TLevelSearch::TRunEnd TLevelSearch::PlayRun(const TKept& from, std::uint8_t move)
{
    TGame& played = Played();
    played = from.Game;
    ApplyKeys(played.Keyboard, SearchMoves[move]);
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
        played.LoopTimer();
        ++FPlayedFrames;
        if (played.FrameWon) {
            end = TRunEnd::Won;
            break;
        }
        if (!played.LoopEnabled) {
            end = TRunEnd::Ended;  // hit (or left): no way forward
            break;
        }
    }
    FRace.Refund(granted - FPlayedFrames);
    return end;
}

// The played game is kept, in its slot, with all its moves waiting, if it
// can still beat the best win and its state was not seen before or is
// reached earlier than before.
void TLevelSearch::Keep(std::int64_t frame, std::int32_t parent, std::uint8_t move)
{
    const TGame& game = Played();
    const double toCrown = FGuide.FramesToCrown(game);
    if (double(frame) + FPlan.Hope * toCrown >= double(FRace.Before()))
        return;
    std::int32_t seen = 0;
    if (!Remember(game, frame, seen))
        return;
    FNodes.push_back({parent, move});
    const std::int32_t slot = FPlayedSlot;
    FPlayedSlot = -1;
    TKept& kept = FKept[std::size_t(slot)];
    kept.Seen = seen;
    kept.Frame = frame;
    kept.Node = std::int32_t(FNodes.size() - 1);
    kept.Waiting = int(SearchMoves.size());
    kept.Superseded = false;
    FHolders[std::size_t(seen)] = slot;
    NoteCloseness(game, toCrown);
    QueueMoves(game, frame, slot);
}

// Notes the state as seen at this frame; false when it was seen as early
// before. A state kept for the same key at a later frame is superseded.
bool TLevelSearch::Remember(const TGame& game, std::int64_t frame, std::int32_t& seen)
{
    bool added = false;
    seen = FSeen.Find(SearchKeyOf(game, FPlan.Grid), frame, added);
    if (added) {
        FHolders.push_back(-1);
        return true;
    }
    std::int64_t& earliest = FSeen.EarliestFrame(seen);
    if (earliest <= frame)
        return false;
    earliest = frame;
    if (const std::int32_t holder = FHolders[std::size_t(seen)]; holder >= 0)
        FKept[std::size_t(holder)].Superseded = true;
    return true;
}

void TLevelSearch::NoteCloseness(const TGame& game, double toCrown)
{
    if (const double here = toCrown < TCrownGuide::Unknown ? toCrown : FGuide.Closeness(game); here < FClosest) {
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
    std::array<TSearchFrontier::TEntry, SearchMoves.size()> moves;
    for (std::uint8_t m = 0; m < SearchMoves.size(); ++m) {
        const TFrameKeys& keys = SearchMoves[m];
        const long double dx = keys.Right ? WalkSpeed * run : keys.Left ? -WalkSpeed * run : 0;
        const long double dy = keys.Jump && p.CanJump ? -JumpRise : 0;
        const double heads = FGuide.FramesFrom(p.X + dx, p.Y + dy, game);
        moves[m] = {FPlan.Guide * heads + FPlan.Time * double(frame), frame, slot, m};
    }
    FFrontier.Push(region, moves);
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
    TKept& kept = FKept[std::size_t(slot)];
    if (--kept.Waiting > 0)
        return;
    if (FHolders[std::size_t(kept.Seen)] == slot)
        FHolders[std::size_t(kept.Seen)] = -1;
    FFreeSlots.push_back(slot);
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
