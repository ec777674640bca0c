// Every built-in level is winnable: its committed key script, replayed
// through the real game, touches the crown.
#include "BuiltInLevels.h"
#include "Game.h"
#include "GoldenTraces.h"
#include "KeyScript.h"
#include "PictureCodec.h"
#include "ScriptedPlay.h"

#include <gtest/gtest.h>

namespace {

class Solution : public ::testing::TestWithParam<int> {};

TEST_P(Solution, WinsItsLevel)
{
    const int number = GetParam();
    const TKeyScript script = ReadSolution(number, QStringLiteral(ZUMBREL_SOLUTIONS_DIR));

    // Every run of keys is held long enough for a person to play it.
    for (const TKeyScript::TRun& run : script.Runs())
        EXPECT_GE(run.Count, 4);

    const TPictureResult level = LoadLevelPicture(BuiltInLevelResource(number));
    ASSERT_TRUE(level.Ok());
    TGame game;
    // A little slack after the script: the last keys may still carry the
    // player into the crown once they are released.
    const TPlayOutcome outcome = PlayScript(game, level.Picture, script, script.FrameCount() + 100);
    EXPECT_EQ(outcome.Result, TPlayResult::Won);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, Solution, ::testing::Range(1, BuiltInLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
