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

// Counts from outside can be as large as the format allows; joining two
// such runs must not overflow.
TEST(KeyScript, RunsAtTheCountLimitStayApart)
{
    QString error;
    const auto script = TKeyScript::Parse("R 2147483647\nR 1\n", &error);
    ASSERT_TRUE(script) << error.toStdString();
    EXPECT_EQ(script->FrameCount(), 2147483648LL);
    EXPECT_TRUE(script->KeysOfFrame(2147483648LL).Right);
    EXPECT_EQ(script->Runs().size(), 2u);
}

// A bad line is shown quoted, short and without control characters, so it
// can neither drive the terminal nor flood it.
TEST(KeyScript, ABadLineIsQuotedSafelyAndCutShort)
{
    struct TCase {
        QString Line;
        QString Shown;
    };
    const TCase cases[] = {
        {QStringLiteral("R two"), QStringLiteral("\"R two\"")},
        {QStringLiteral("\x1b[2JR"), QStringLiteral("\"\\x1b[2JR\"")},
        {QStringLiteral("R") + QChar(0) + QStringLiteral("x"), QStringLiteral("\"R\\x00x\"")},
        {QString(10'000'000, u'Q'), u'"' + QString(40, u'Q') + QStringLiteral("...\"")},
    };
    for (const TCase& c : cases) {
        QString error;
        EXPECT_FALSE(TKeyScript::Parse(c.Line + u'\n', &error));
        EXPECT_EQ(error, QStringLiteral("line 1: expected KEYS [COUNT], got ") + c.Shown);
    }
}

}  // namespace
