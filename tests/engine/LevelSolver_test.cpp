#include "GameFixture.h"
#include "LevelSolver.h"

namespace {

// Small hand-made levels: picture coordinates, floor at row 400.
class Solver : public ::testing::Test {
protected:
    static constexpr TColour Ground = 0xFF202020;

    Solver()
    {
        Picture.Fill(0, 400, 649, 449, Ground);
        Picture.Fill(40, 340, 51, 341, StartCode);  // start at (72, 338), feet at 391
    }

    TSolverResult Solve(std::int64_t budget = 3'000'000, int threads = 1, bool shortest = false)
    {
        TSolverOptions options;
        options.MaxFrames = budget;
        options.Threads = threads;
        options.Shortest = shortest;
        return SolveLevel(Picture.Picture, options);
    }

    // A found script must win when replayed, and hold every run 4 frames.
    void ExpectWinningScript(const TSolverResult& result)
    {
        ASSERT_TRUE(result.Solved);
        for (const auto& run : result.Script.Runs())
            EXPECT_GE(run.Count, 4);
        TGame game;
        const TPlayOutcome outcome = PlayScript(game, Picture.Picture, result.Script, 100000);
        EXPECT_EQ(outcome.Result, TPlayResult::Won);
        EXPECT_EQ(outcome.Frame, result.WinFrame);
    }

    TPictureBuilder Picture;
};

TEST_F(Solver, JumpsAWall)
{
    Picture.Fill(300, 350, 330, 399, Ground);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    ExpectWinningScript(Solve());
}

TEST_F(Solver, FlipsASwitchToOpenTheWay)
{
    // A pink wall too high to jump; the minus switch lies behind the start.
    Picture.Fill(300, 100, 330, 399, PinkStage);
    Picture.Fill(0, 0, 649, 20, Ground);
    Picture.Fill(5, 370, 20, 399, MinusPinkCode);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    ExpectWinningScript(Solve());
}

TEST_F(Solver, RidesACarrierOverAPit)
{
    // A pit too wide to jump; a sneaker shuttles across it at floor level.
    Picture.Fill(150, 400, 549, 449, 0);
    Picture.Fill(106, 402, 118, 403, SneakerCode);  // sneaker at (130, 441)
    Picture.Fill(600, 340, 620, 399, CrownCode);
    ExpectWinningScript(Solve(6'000'000));
}

TEST_F(Solver, ReportsAnUnreachableCrown)
{
    Picture.Fill(480, 300, 560, 399, Ground);
    Picture.Fill(500, 320, 520, 380, CrownCode);  // sealed in ground
    const TSolverResult result = Solve(200'000);
    EXPECT_FALSE(result.Solved);
    EXPECT_LE(result.FramesSimulated, 200'000);
    EXPECT_GT(result.ClosestX, 400);  // got as near as the wall
}

TEST_F(Solver, TwoThreadsRaceToAWin)
{
    Picture.Fill(300, 100, 330, 399, PinkStage);
    Picture.Fill(0, 0, 649, 20, Ground);
    Picture.Fill(5, 370, 20, 399, MinusPinkCode);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    ExpectWinningScript(Solve(3'000'000, 2));
}

TEST_F(Solver, ShortestWinIsNoLongerThanTheFirst)
{
    // A detour over a wall that a jump clears.
    Picture.Fill(300, 350, 330, 399, Ground);
    Picture.Fill(500, 340, 520, 399, CrownCode);
    const TSolverResult result = Solve(400'000, 1, true);
    ExpectWinningScript(result);
    EXPECT_LE(result.WinFrame, result.FirstWinFrame);
    EXPECT_LE(result.FramesToFirstWin, result.FramesSimulated);
    EXPECT_LE(result.FramesSimulated, 400'000);
}

// The budget holds over every thread, and for runs of any length: a run
// longer than the budget stops where the budget does.
struct TBudgetCase {
    const char* Name;
    std::int64_t Budget;
    int MinHold;
    int Threads;
};

class Budgets : public Solver, public ::testing::WithParamInterface<TBudgetCase> {};

TEST_P(Budgets, AreHardLimits)
{
    const TBudgetCase& c = GetParam();
    Picture.Fill(480, 300, 560, 399, Ground);
    Picture.Fill(500, 320, 520, 380, CrownCode);  // sealed: the search uses all it may
    Picture.Fill(200, 402, 212, 403, SneakerCode);  // a carrier: many states to see
    TSolverOptions options;
    options.MaxFrames = c.Budget;
    options.MinHold = c.MinHold;
    options.Threads = c.Threads;
    const TSolverResult result = SolveLevel(Picture.Picture, options);
    EXPECT_FALSE(result.Solved);
    EXPECT_EQ(result.FramesSimulated, c.Budget);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Budgets,
    ::testing::Values(TBudgetCase{"ShortRuns", 50'000, 4, 1}, TBudgetCase{"ShortRunsTwoThreads", 50'000, 4, 2},
                      TBudgetCase{"EndlessRuns", 30'000, 2147483647, 1},
                      TBudgetCase{"EndlessRunsTwoThreads", 30'000, 2147483647, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Solver, CancelStopsAtOnce)
{
    Picture.Fill(500, 340, 520, 399, CrownCode);
    std::atomic<bool> cancel = true;
    TSolverOptions options;
    options.Cancel = &cancel;
    const TSolverResult result = SolveLevel(Picture.Picture, options);
    EXPECT_FALSE(result.Solved);
    EXPECT_EQ(result.FramesSimulated, 0);
}

TEST_F(Solver, ALevelWithoutACrownIsNotSearched)
{
    const TSolverResult result = Solve(100'000);
    EXPECT_FALSE(result.Solved);
    EXPECT_EQ(result.FramesSimulated, 0);
}

}  // namespace
