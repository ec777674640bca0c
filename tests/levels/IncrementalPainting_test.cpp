// Painting only what changed shows what a whole repaint shows: every built-in
// level played by its solution to the end of the celebration, the two
// pictures compared at many frames and at every celebration step.
#include "BuiltInLevels.h"
#include "FramePainter.h"
#include "Game.h"
#include "GoldenTraces.h"
#include "KeyScript.h"
#include "PictureCodec.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"

#include <gtest/gtest.h>

namespace {

// A whole repaint costs a clear of the picture, so it is made at every few
// frames only: a clearing frame's picture does not depend on the frames
// before it.
constexpr std::int64_t ComparedEvery = 5;
constexpr int CelebrationStepLimit = 100;

QImage ClearAnimationPicture()
{
    QImage picture(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Transparent);
    return picture;
}

class IncrementalPainting : public ::testing::TestWithParam<int> {
protected:
    // Paints the game's last output both ways; compares when asked.
    void Paint(const TGame& game, bool compare, std::int64_t frame)
    {
        Painter.Paint(game.Output, Incremental);
        if (!compare && game.Output.ClearsPicture())
            return;
        PaintFrame(game.Output, Whole);
        if (compare) {
            ASSERT_TRUE(Incremental == Whole) << "frame " << frame;
        }
    }

    TFramePainter Painter;
    QImage Incremental = ClearAnimationPicture();
    QImage Whole = ClearAnimationPicture();
};

TEST_P(IncrementalPainting, ShowsWhatAWholeRepaintShowsThroughTheSolution)
{
    const int number = GetParam();
    const TKeyScript solution = ReadSolution(number, QStringLiteral(ZUMBREL_SOLUTIONS_DIR));
    const TPictureResult level = LoadLevelPicture(BuiltInLevelResource(number));
    ASSERT_TRUE(level.Ok());

    TGame game;
    const auto onFrame = [&](std::int64_t frame, TFrameState state) {
        Paint(game, frame % ComparedEvery == 0 || state == TFrameState::Won, frame);
    };
    const TPlayOutcome outcome = PlayScript(game, level.Picture, solution, solution.FrameCount() + 100,
                                            onFrame, [&](std::int64_t frame) { Paint(game, false, frame); });
    ASSERT_EQ(outcome.Result, TPlayResult::Won);
    for (int step = 0; game.WinEnabled && step < CelebrationStepLimit; ++step) {
        game.WinTimer();
        Paint(game, true, outcome.Frame + step + 1);
    }
    EXPECT_FALSE(game.WinEnabled) << "the celebration ends";
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, IncrementalPainting, ::testing::Range(1, BuiltInLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
