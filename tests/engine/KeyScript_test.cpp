#include "KeyScript.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyScript, ExpandsRunsIntoFrames)
{
    const TKeyScriptResult parsed = TKeyScript::Parse("# a comment\n\nR 3\nRJ\n-  2\nLE\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    const TKeyScript* script = &parsed.Script;
    EXPECT_EQ(script->FrameCount(), 7);
    EXPECT_TRUE(script->KeysOfFrame(1).Right);
    EXPECT_FALSE(script->KeysOfFrame(3).Jump);
    EXPECT_EQ(script->KeysOfFrame(4), (TFrameKeys{.Right = true, .Jump = true}));
    EXPECT_EQ(script->KeysOfFrame(6), TFrameKeys{});
    EXPECT_EQ(script->KeysOfFrame(7), (TFrameKeys{.Left = true, .Escape = true}));
    EXPECT_EQ(script->KeysOfFrame(8), TFrameKeys{});  // after the end: nothing held
}

TEST(KeyScript, RejectsMalformedLines)
{
    for (const char* text : {"X\n", "R 0\n", "R two\n", "R 2 3\n", "R -1\n"}) {
        const TKeyScriptResult parsed = TKeyScript::Parse(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_TRUE(parsed.Error.startsWith("line 1")) << text;
    }
}

TEST(KeyScript, TextRoundTripsAndMergesEqualRuns)
{
    TKeyScript script;
    script.Append({.Right = true}, 4);
    script.Append({.Right = true}, 2);
    script.Append({}, 1);
    script.Append({.Left = true, .Jump = true}, 5);
    EXPECT_EQ(script.ToText(), QString("R 6\n-\nLJ 5\n"));
    const TKeyScriptResult again = TKeyScript::Parse(script.ToText());
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Script.ToText(), script.ToText());
}

}  // namespace
