#include "LevelSolver.h"

#include "ColourCodes.h"
#include "Game.h"
#include "ScriptedPlay.h"

#include <array>
#include <cmath>
#include <memory>
#include <queue>
#include <unordered_set>
#include <vector>

namespace {

// The key combinations worth holding.
constexpr std::array<TFrameKeys, 6> Moves{{
    {},
    {.Right = true},
    {.Left = true},
    {.Jump = true},
    {.Right = true, .Jump = true},
    {.Left = true, .Jump = true},
}};

// A searched state is told apart from others by its place on a coarse grid,
// its motion and the switches; the first state to reach a combination is
// kept and later ones are dropped. Where moving hazards or carriers make
// timing matter, a second pass also tells states apart by time.
constexpr int CellSize = 4;
constexpr int TimeBucketFrames = 32;

struct TNode {
    std::int32_t Parent = -1;  // index into the node table
    std::uint8_t Move = 0;
    std::int32_t Holds = 1;  // how many MinHold periods the move is held
};

struct TFrontierEntry {
    long double Priority;
    std::int64_t Frame;
    std::int32_t Node;
    std::shared_ptr<TGame> Game;
    bool operator<(const TFrontierEntry& other) const
    {
        // The smallest priority first; among equals the earliest frame.
        if (Priority != other.Priority)
            return Priority > other.Priority;
        return Frame > other.Frame;
    }
};

struct TCrown {
    long double X = 0;
    long double Y = 0;
    bool Found = false;
};

TCrown FindCrown(const TGame& game)
{
    long double sumX = 0, sumY = 0;
    std::int64_t count = 0;
    for (int y = 0; y < game.Stage.Height(); ++y)
        for (int x = 0; x < game.Stage.Width(); ++x)
            if (game.Stage.Pixel(x, y) == CrownCode) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return {};
    return {sumX / count, sumY / count, true};
}

long double DistanceToCrown(const TGame& game, const TCrown& crown)
{
    const long double cx = game.Player.X + game.Player.Width * 0.5L;
    const long double cy = game.Player.Y + game.Player.Height * 0.5L;
    return std::hypot(cx - crown.X, cy - crown.Y);
}

std::uint64_t StateKey(const TGame& game, std::int64_t frame, bool timed)
{
    const TZumbrel& p = game.Player;
    const std::uint64_t x = std::uint64_t(std::int64_t(std::floor(p.X / CellSize)) & 0x3FF);
    const std::uint64_t y = std::uint64_t(std::int64_t(std::floor(p.Y / CellSize)) & 0x3FF);
    const std::uint64_t speed = std::uint64_t(std::clamp<long double>(std::floor(p.YSpeed / 4) + 8, 0, 15));
    const std::uint64_t flags = game.GreenOn | game.YellowOn << 1 | game.GrayOn << 2 | game.PinkOn << 3 |
                                std::uint64_t(game.BlueOn) << 4;
    const std::uint64_t walking = (p.WalkPower > 0 ? 1 : 0) | (p.XSpeed > 0 ? 2 : 0) | (p.MaxWalkPower > 4 ? 4 : 0);
    const std::uint64_t time = timed ? std::uint64_t(frame / TimeBucketFrames) & 0xFFFF : 0;
    return x | y << 10 | speed << 20 | flags << 24 | walking << 29 | std::uint64_t(p.CanJump) << 32 | time << 33;
}

bool HasMovingActors(const TGame& game)
{
    for (const TActorKind& kind : ActorKinds)
        if (kind.Moves && kind.Count(game) > 0)
            return true;
    return false;
}

// The keys along the path to a node: the root's run of no key, then each
// node's move held for its periods. Equal moves in a row merge into one run.
TKeyScript ScriptOf(const std::vector<TNode>& nodes, std::int32_t node, int minHold)
{
    std::vector<std::int32_t> path;
    for (std::int32_t n = node; n > 0; n = nodes[n].Parent)
        path.push_back(n);
    TKeyScript script;
    script.Append({}, minHold);
    for (auto n = path.rbegin(); n != path.rend(); ++n)
        script.Append(Moves[nodes[*n].Move], nodes[*n].Holds * minHold);
    return script;
}

class TSearch {
public:
    TSearch(const QImage& picture, const TSolverOptions& options, bool timed, std::int64_t budget)
        : FOptions(options), FTimed(timed), FBudget(budget)
    {
        FRoot.StartGame(picture);
        FCrown = FindCrown(FRoot);
        FResult.ClosestX = FRoot.Player.X;
        FResult.ClosestY = FRoot.Player.Y;
        FClosest = FCrown.Found ? DistanceToCrown(FRoot, FCrown) : 0;
    }

    bool Timed() const { return FTimed; }
    bool WorthTiming() const { return HasMovingActors(FRoot); }
    bool CrownFound() const { return FCrown.Found; }
    long double Closest() const { return FClosest; }

    TSolverResult Run()
    {
        if (!FCrown.Found || !FRoot.LoopEnabled)
            return FResult;
        auto game = std::make_shared<TGame>(FRoot);
        // The first frames hold no key, to complete the root's own run.
        // The budget is a hard limit, also inside a hold of any length.
        for (int i = 1; i < FOptions.MinHold; ++i)
            if (Spent() || !Advance(*game, {}))
                return FResult;
        FNodes.push_back({});
        Push(std::move(game), 0, FOptions.MinHold);
        while (!FFrontier.empty() && !Spent()) {
            TFrontierEntry entry = FFrontier.top();
            FFrontier.pop();
            if (Expand(entry))
                break;
        }
        return FResult;
    }

private:
    bool Spent() const
    {
        return FResult.FramesSimulated >= FBudget ||
               (FOptions.Cancel && FOptions.Cancel->load(std::memory_order_relaxed));
    }

    // One frame with the keys held; false when the game has ended or was hit.
    bool Advance(TGame& game, const TFrameKeys& keys)
    {
        ApplyKeys(game.Keyboard, keys);
        game.LoopTimer();
        ++FResult.FramesSimulated;
        if (FOptions.Progress && FResult.FramesSimulated % 65536 == 0)
            FOptions.Progress(FResult.FramesSimulated);
        return game.LoopEnabled;
    }

    void Push(std::shared_ptr<TGame> game, std::int32_t node, std::int64_t frame)
    {
        const long double distance = DistanceToCrown(*game, FCrown);
        if (distance < FClosest) {
            FClosest = distance;
            FResult.ClosestX = game->Player.X;
            FResult.ClosestY = game->Player.Y;
        }
        FFrontier.push({distance, frame, node, std::move(game)});
    }

    // Tries every move from one state; true once the crown is reached.
    bool Expand(const TFrontierEntry& entry)
    {
        for (std::uint8_t move = 0; move < Moves.size(); ++move) {
            auto game = std::make_shared<TGame>(*entry.Game);
            std::int64_t frame = entry.Frame;
            bool alive = true;
            for (int i = 0; i < FOptions.MinHold && alive && !Spent(); ++i) {
                alive = Advance(*game, Moves[move]);
                ++frame;
            }
            if (game->FrameWon || game->WinEnabled) {
                FNodes.push_back({entry.Node, move, 1});
                FResult.Solved = true;
                FResult.WinFrame = frame;
                FResult.Script = ScriptOf(FNodes, std::int32_t(FNodes.size() - 1), FOptions.MinHold);
                return true;
            }
            if (Spent())
                return false;  // the hold was cut short: not a state of the search
            if (!alive || game->RestartLevelEnabled)
                continue;  // hit, or left: not a way forward
            if (!FSeen.insert(StateKey(*game, frame, FTimed)).second)
                continue;
            FNodes.push_back({entry.Node, move, 1});
            Push(std::move(game), std::int32_t(FNodes.size() - 1), frame);
            if (Spent())
                return false;
        }
        return false;
    }

    const TSolverOptions& FOptions;
    const bool FTimed;
    const std::int64_t FBudget;
    TGame FRoot;
    TCrown FCrown;
    long double FClosest = 0;
    std::vector<TNode> FNodes;
    std::priority_queue<TFrontierEntry> FFrontier;
    std::unordered_set<std::uint64_t> FSeen;
    TSolverResult FResult;
};

}  // namespace

TSolverResult SolveLevel(const QImage& picture, const TSolverOptions& options)
{
    // First without time: fast on still levels. Where actors move, the rest
    // of the budget goes to a search that can also wait for the right moment.
    TSearch untimed(picture, options, false, options.MaxFrames / 3);
    const TSolverResult first = untimed.Run();
    if (first.Solved || !untimed.CrownFound() || !untimed.WorthTiming())
        return first;
    TSearch timed(picture, options, true, options.MaxFrames - first.FramesSimulated);
    TSolverResult second = timed.Run();
    second.FramesSimulated += first.FramesSimulated;
    if (!second.Solved && untimed.Closest() < timed.Closest()) {
        second.ClosestX = first.ClosestX;
        second.ClosestY = first.ClosestY;
    }
    return second;
}
