#pragma once

#include "ChunkStore.h"
#include "CrownGuide.h"
#include "Game.h"
#include "KeyScript.h"
#include "SearchFrontier.h"
#include "SearchKey.h"
#include "SeenStates.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class TSearchRace;
struct TSolverOptions;

// The key combinations a searched state branches into; each is held for the
// minimum run of frames.
constexpr std::array<TFrameKeys, 6> SearchMoves{{
    {},
    {.Right = true},
    {.Left = true},
    {.Jump = true},
    {.Right = true, .Jump = true},
    {.Left = true, .Jump = true},
}};

// A game started with one move held from its first frame, after that move's
// first run: where every search begins.
struct TSearchSeed {
    std::uint8_t Move = 0;
    TGame Game;
    std::int64_t Frame = 0;
};

// How a search ranks its waiting moves, tells its states apart and gives
// up on them. A move is ranked by Guide x frames to the crown from where it
// heads + Time x frames played + Crowding x moves already taken in its
// region; the smallest first, among equals the earliest. A state is given
// up once its frames + Hope x frames to the crown reach the best win.
struct TSearchPlan {
    double Guide = 1;
    double Time = 0;
    double Crowding = 0;
    double Hope = 0;
    TKeyGrid Grid;
};

// One best-first search over copies of the game, on the calling thread,
// in steps, so that several can race on one level. What waits is a move
// from a kept state: taking it plays that one move for a run, and the state
// it leads to, if new, is kept with all its moves waiting. A search that
// heads the right way thus plays one run per step, not one per move.
class TLevelSearch {
public:
    TLevelSearch(const TCrownGuide& guide, const TSolverOptions& options, TSearchRace& race, const TSearchPlan& plan);

    void Seed(const std::vector<TSearchSeed>& seeds);
    // Plays up to `moves` waiting moves; false once there is nothing left
    // to play or the race is over.
    bool Step(int moves);

    std::int64_t StatesKept() const { return std::int64_t(FNodes.size()); }
    // The guide's least estimate reached, and where (the player's top-left).
    double Closest() const { return FClosest; }
    long double ClosestX() const { return FClosestX; }
    long double ClosestY() const { return FClosestY; }

private:
    struct TNode {
        std::int32_t Parent = -1;
        std::uint8_t Move = 0;
    };
    // A state kept to be played on, with the number of its moves still
    // waiting. Free slots hold games too, for moves to be played into.
    struct TKept {
        TGame Game;
        std::int32_t Seen = 0;  // its key's number among the seen states
        std::int64_t Frame = 0;
        std::int32_t Node = 0;
        int Waiting = 0;
        bool Superseded = false;  // its key has since been reached earlier
    };

    enum class TRunEnd { InPlay, Won, Ended, OutOfFrames };

    bool PlayOne();
    TRunEnd PlayRun(const TKept& from, std::uint8_t move);
    TGame& Played();
    void Keep(std::int64_t frame, std::int32_t parent, std::uint8_t move);
    bool Remember(const TGame& game, std::int64_t frame, std::int32_t& seen);
    void NoteCloseness(const TGame& game, double toCrown);
    void QueueMoves(const TGame& game, std::int64_t frame, std::int32_t slot);
    void Won(std::int64_t frame, std::int32_t parent, std::uint8_t move);
    void Release(std::int32_t slot);
    TKeyScript ScriptOf(std::int32_t node) const;

    const TCrownGuide& FGuide;
    const TSolverOptions& FOptions;
    TSearchRace& FRace;
    const TSearchPlan FPlan;

    std::vector<TNode> FNodes;
    TSearchFrontier FFrontier;
    TSeenStates FSeen;
    std::vector<std::int32_t> FHolders;  // per seen key: the slot keeping it, or -1
    TChunkStore<TKept> FKept;
    std::vector<std::int32_t> FFreeSlots;
    std::int32_t FPlayedSlot = -1;  // the free slot a move is played into
    std::int64_t FPlayedFrames = 0;

    double FClosest = std::numeric_limits<double>::infinity();
    long double FClosestX = 0;
    long double FClosestY = 0;
};
