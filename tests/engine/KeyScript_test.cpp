#include "KeyScript.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyScript, ExpandsRunsIntoFrames)
{
    QString error;
    const auto script = TKeyScript::Parse("# a comment\n\nR 3\nRJ\n-  2\nLE\n", &error);
    ASSERT_TRUE(script) << error.toStdString();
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
        QString error;
        EXPECT_FALSE(TKeyScript::Parse(text, &error)) << text;
        EXPECT_TRUE(error.startsWith("line 1")) << text;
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
    const auto again = TKeyScript::Parse(script.ToText(), nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToText(), script.ToText());
}

}  // namespace
