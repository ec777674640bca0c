// zumbrel-bench: the cost of a frame, a scan, a switch and the search, on
// real built-in levels. Run build/zumbrel-bench (add --benchmark_format=json
// for machine-readable output).
#include "AllocationCounter.h"
#include "Backdrop.h"
#include "BenchLevels.h"
#include "FramePainter.h"
#include "Game.h"
#include "LevelSolver.h"
#include "PixelsCalculation.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"
#include "StageFiller.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Names the level in the report; a build without built-in levels has
// nothing to measure.
bool Measurable(benchmark::State& state, const TBenchLevel& level)
{
    if (!level.Number) {
        state.SkipWithError("no built-in levels");
        return false;
    }
    state.SetLabel(QStringLiteral("level %1").arg(level.Number).toStdString());
    return true;
}

// Walks right and jumps now and then, so the player's probes meet real
// ground, walls and zones rather than standing still.
TFrameKeys BusyKeys(std::int64_t frame)
{
    return {.Right = (frame / 64) % 2 == 0, .Left = (frame / 64) % 2 == 1, .Jump = frame % 40 < 4};
}

// A game is played for a minute at most, then started again: the discs'
// and scissors' angles grow for ever, and a level played for hours would
// measure the sine's argument reduction instead of a frame.
constexpr std::int64_t FramesPerGame = 64 * 60;

bool NeedsRestart(const TGame& game, std::int64_t frame)
{
    return game.RestartLevelEnabled || !game.LoopEnabled || frame % FramesPerGame == 0;
}

void Restart(TGame& game, const QImage& picture)
{
    if (game.RestartLevelEnabled)
        game.RestartLevelTimer();
    else
        game.StartGame(picture);
}

// How a frame's draws reach the Animation picture, if at all: the window
// paints only what changed; the whole repaint is the reference it matches.
enum class TPainting { None, Whole, Changed };

// A frame with painting is what the window does: the step, then its draws
// painted onto the Animation picture.
void RunFrames(benchmark::State& state, TPainting painting, const TBenchLevel& level)
{
    if (!Measurable(state, level))
        return;
    QImage animation(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    animation.fill(Transparent);
    TFramePainter painter;
    TGame game;
    game.StartGame(level.Picture);
    std::int64_t frame = 0;
    std::uint64_t allocations = 0;
    double changedPixels = 0;
    for (auto _ : state) {
        ApplyKeys(game.Keyboard, BusyKeys(++frame));
        const std::uint64_t before = AllocationCount();
        game.LoopTimer();
        if (painting == TPainting::Whole)
            PaintFrame(game.Output, animation);
        else if (painting == TPainting::Changed)
            for (const QRect& rect : painter.Paint(game.Output, animation))
                changedPixels += double(rect.width()) * rect.height();
        allocations += AllocationCount() - before;
        if (NeedsRestart(game, frame)) {
            state.PauseTiming();
            Restart(game, level.Picture);
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_frame"] = double(allocations) / double(frame);
    if (painting == TPainting::Changed)
        state.counters["changed_pixels_per_frame"] = changedPixels / double(frame);
}

void BM_SimStep(benchmark::State& state) { RunFrames(state, TPainting::None, MostActorsLevel()); }
void BM_DrawFrame(benchmark::State& state) { RunFrames(state, TPainting::Whole, MostActorsLevel()); }
void BM_DrawChangedFrame(benchmark::State& state) { RunFrames(state, TPainting::Changed, MostActorsLevel()); }

// One frame of logic on a chosen level, to see how the cost grows with the
// number of actors.
void BM_SimStepOnLevel(benchmark::State& state)
{
    const int number = int(state.range(0));
    RunFrames(state, TPainting::None, BuiltInLevel(number));
    const TLevelContent content = ContentOf(number);
    state.counters["actors"] = double(content.Actors);
    state.counters["switch_points"] = double(content.SwitchPoints);
}

// A frame as the window paints it on a chosen level: level 60's actors
// repaint about five times the pixels of level 58's.
void BM_DrawChangedFrameOnLevel(benchmark::State& state)
{
    RunFrames(state, TPainting::Changed, BuiltInLevel(int(state.range(0))));
}

void BM_ScanLevel(benchmark::State& state)
{
    const TBenchLevel level = MostSwitchPointsLevel();
    if (!Measurable(state, level))
        return;
    TGame game;
    for (auto _ : state)
        game.ComposeAndScan(level.Picture);
}

// The picture beneath the Stage, made once per start of a game: the level
// with the most actors has the most holes to fill.
void BM_StageFiller(benchmark::State& state)
{
    const TBenchLevel level = MostActorsLevel();
    if (!Measurable(state, level))
        return;
    TGame game;
    game.ComposeAndScan(level.Picture);
    const QImage stage = game.Stage.Image();
    for (auto _ : state) {
        const TStageFiller filler(stage, QRect(LevelLeft, LevelTop, LevelWidth, LevelHeight));
        benchmark::DoNotOptimize(filler.Make(*game.ClearedFootprints, TBackdrop::FootprintFade));
    }
    state.counters["holes"] = double(game.ClearedFootprints->size());
}

void BM_PaintPoints(benchmark::State& state)
{
    const TBenchLevel level = MostSwitchPointsLevel();
    if (!Measurable(state, level))
        return;
    TGame game;
    game.ComposeAndScan(level.Picture);
    // The largest colour list, switched off and on again.
    const TPointList* largest = &game.GreenPoints;
    for (const TPointList* list : {&game.YellowPoints, &game.GrayPoints, &game.PinkPoints, &game.BluePoints})
        if (list->size() > largest->size())
            largest = list;
    const TColour colour = game.Stage.Pixel((*largest)[0].X, (*largest)[0].Y);
    for (auto _ : state) {
        PaintPoints(game.Stage, *largest, Transparent);
        PaintPoints(game.Stage, *largest, colour);
    }
    state.counters["points"] = double(largest->size());
}

// Search throughput: the shortest mode on a mid-sized level goes on until
// its budget is spent, so nearly all of the time is simulated frames and
// the search's own work around them. The argument is the number of threads.
void BM_Solve(benchmark::State& state)
{
    const TBenchLevel level = MidSizedLevel();
    if (!Measurable(state, level))
        return;
    std::int64_t frames = 0;
    for (auto _ : state) {
        TSolverOptions options;
        options.MaxFrames = 1'000'000;
        options.Shortest = true;
        options.Threads = int(state.range(0));
        frames += SolveLevel(level.Picture, options).FramesSimulated;
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SimStep);
BENCHMARK(BM_SimStepOnLevel)->Arg(1)->Arg(18)->Arg(33)->Arg(40)->Arg(52)->Arg(58)->Arg(60);
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawChangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawChangedFrameOnLevel)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFiller)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Solve)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
