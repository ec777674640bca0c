/*
 * Tests TKeyScript, which turns lines of key letters with an optional repeat count into a
 * run-length list of per-frame keys. It checks parsing, frame lookup by 1-based frame number,
 * round-tripping to text with merged runs, counts at the 32-bit limit, and how a bad line is
 * quoted in the error.
 */
#include "KeyScript.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyScript, ExpandsRunsIntoFrames)
{
    // Comments and blank lines are skipped, and extra spaces before the count are allowed. The
    // runs are R 3, RJ 1, "-" 2 and LE 1, so 3 + 1 + 2 + 1 = 7 frames.
    const TKeyScriptResult parsed = TKeyScript::Parse("# a comment\n\nR 3\nRJ\n-  2\nLE\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    const TKeyScript* script = &parsed.Script;
    EXPECT_EQ(script->FrameCount(), 7);
    EXPECT_TRUE(script->KeysOfFrame(1).Right);
    // Frame 3 is the last of the R run, so Jump is not held; frame 4 is RJ.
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
    // Equal neighbours merge, so 4 + 2 gives "R 6". A count of 1 is written without a number, and
    // "-" stands for no keys.
    script.Append({.Right = true}, 4);
    script.Append({.Right = true}, 2);
    script.Append({}, 1);
    script.Append({.Left = true, .Jump = true}, 5);
    EXPECT_EQ(script.ToText(), QString("R 6\n-\nLJ 5\n"));
    const TKeyScriptResult again = TKeyScript::Parse(script.ToText());
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Script.ToText(), script.ToText());
}

// Counts from outside can be as large as the format allows; joining two
// such runs must not overflow.
TEST(KeyScript, RunsAtTheCountLimitStayApart)
{
    // 2147483647 + 1 does not fit in a 32-bit count, so the two R runs stay separate. The total of
    // 2147483648 needs a 64-bit frame count.
    const TKeyScriptResult parsed = TKeyScript::Parse("R 2147483647\nR 1\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    EXPECT_EQ(parsed.Script.FrameCount(), 2147483648LL);
    EXPECT_TRUE(parsed.Script.KeysOfFrame(2147483648LL).Right);
    EXPECT_EQ(parsed.Script.Runs().size(), 2u);
}

// A bad line is shown quoted, short and without control characters, so it
// can neither drive the terminal nor flood it.
TEST(KeyScript, ABadLineIsQuotedSafelyAndCutShort)
{
    struct TCase {
        QString Line;
        QString Shown;
    };
    // Control characters are escaped as \xNN inside quotes. A very long line is cut to its first
    // 40 characters followed by "...".
    const TCase cases[] = {
        {QStringLiteral("R two"), QStringLiteral("\"R two\"")},
        {QStringLiteral("\x1b[2JR"), QStringLiteral("\"\\x1b[2JR\"")},
        {QStringLiteral("R") + QChar(0) + QStringLiteral("x"), QStringLiteral("\"R\\x00x\"")},
        {QString(10'000'000, u'Q'), u'"' + QString(40, u'Q') + QStringLiteral("...\"")},
    };
    for (const TCase& c : cases) {
        const TKeyScriptResult parsed = TKeyScript::Parse(c.Line + u'\n');
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error, QStringLiteral("line 1: expected KEYS [COUNT], got ") + c.Shown);
    }
}

}  // namespace
