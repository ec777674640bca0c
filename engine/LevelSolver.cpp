#include "LevelSolver.h"

#include "CrownGuide.h"
#include "Game.h"
#include "LevelSearch.h"
#include "ScriptedPlay.h"
#include "SearchRace.h"
#include "StageVariants.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <thread>

namespace {

// The searches that race for the first win: both head for the crown and
// crowd away from spots where they have spent much; the second also leans
// towards early states, which gets it out of dead ends where the guide
// points through a wall the first keeps pushing against.
const std::vector<TSearchPlan> FirstWinPlans{
    {.Guide = 1, .Time = 0, .Crowding = 2, .Hope = 0, .Grid = {4, 2}},
    {.Guide = 1, .Time = 1, .Crowding = 2, .Hope = 0, .Grid = {4, 2}},
};
// The searches for shorter wins: frames played plus frames still to go.
// The guide's frames are at walking speed, which zones can beat, so only
// half of them count against a state that is to beat the best win.
const std::vector<TSearchPlan> ShortestPlans{
    {.Guide = 1, .Time = 1, .Crowding = 0, .Hope = 0.5, .Grid = {4, 2}},
    {.Guide = 1, .Time = 1, .Crowding = 0, .Hope = 0.5, .Grid = {2, 1}},
};

// Moves a search plays between looks at whether the race is over.
constexpr int Turn = 64;

// Starts one game per move from the scanned game, that move held from the
// game's first frame for one run. A game that ends in that run is dropped
// unless it won.
std::vector<TSearchSeed> SeedsOf(const TGame& scanned, const TSolverOptions& options, TSearchRace& race)
{
    std::vector<TSearchSeed> seeds;
    for (std::uint8_t move = 0; move < SearchMoves.size(); ++move) {
        if (race.Grant(1) == 0)
            break;
        TSearchSeed seed{move, scanned, 1};
        TGame& game = seed.Game;
        ApplyKeys(game.Keyboard, SearchMoves[move]);
        game.StartScanned();
        while (game.LoopEnabled && seed.Frame < options.MinHold && race.Grant(1) == 1) {
            game.LoopTimer();
            ++seed.Frame;
        }
        if (game.FrameWon || (game.LoopEnabled && seed.Frame == options.MinHold))
            seeds.push_back(std::move(seed));
    }
    return seeds;
}

void Tally(const std::vector<std::unique_ptr<TLevelSearch>>& searches, TSolverResult& result, double& closest)
{
    for (const auto& search : searches) {
        result.StatesKept += search->StatesKept();
        if (search->Closest() < closest) {
            closest = search->Closest();
            result.ClosestX = search->ClosestX();
            result.ClosestY = search->ClosestY();
        }
    }
}

// One search per plan, shared out over the threads; searches on one thread
// take turns. They race until each has nothing left to play or the race is
// over.
void Race(const std::vector<TSearchPlan>& plans, const std::vector<TSearchSeed>& seeds, const TCrownGuide& guide,
          const TSolverOptions& options, TSearchRace& race, TSolverResult& result, double& closest)
{
    std::vector<std::unique_ptr<TLevelSearch>> searches;
    for (const TSearchPlan& plan : plans) {
        searches.push_back(std::make_unique<TLevelSearch>(guide, options, race, plan));
        searches.back()->Seed(seeds);
    }
    const std::size_t threads = std::clamp<std::size_t>(std::size_t(std::max(options.Threads, 1)), 1, plans.size());
    const auto run = [&searches, threads](std::size_t first) {
        std::vector<TLevelSearch*> mine;
        for (std::size_t i = first; i < searches.size(); i += threads)
            mine.push_back(searches[i].get());
        while (!mine.empty())
            std::erase_if(mine, [](TLevelSearch* search) { return !search->Step(Turn); });
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(run, i);
    run(0);
    for (std::thread& helper : helpers)
        helper.join();
    Tally(searches, result, closest);
}

}  // namespace

TSolverResult SolveLevel(const QImage& picture, const TSolverOptions& options)
{
    TSolverResult result;
    TStageVariants variants;
    TGame scanned;
    scanned.StageVariants = &variants;
    scanned.ComposeAndScan(picture);
    result.ClosestX = scanned.StartX;
    result.ClosestY = scanned.StartY;
    const TCrownGuide guide(scanned);
    if (!guide.CrownFound())
        return result;

    TSearchRace race(options);
    const std::vector<TSearchSeed> seeds = SeedsOf(scanned, options, race);
    double closest = std::numeric_limits<double>::infinity();
    Race(FirstWinPlans, seeds, guide, options, race, result, closest);
    if (race.HasWon()) {
        result.FirstWinFrame = race.Before();
        result.FramesToFirstWin = race.FramesUsed();
        if (options.Shortest) {
            race.SeekShorter();
            Race(ShortestPlans, seeds, guide, options, race, result, closest);
        }
    }
    result.FramesSimulated = race.FramesUsed();
    if (!race.HasWon())
        return result;
    result.Solved = true;
    result.Script = race.Script();
    result.WinFrame = race.Before();
    return result;
}
