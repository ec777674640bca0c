// The level audit on small rooms made to keep or break its rules: a gate
// whose switch is needed, a spare tape, a gun aimed at the start, a ninja
// that reaches a still player late enough and one that pounces at once, and
// a pillar that a plus switch brings back inside the player.
#include "ColourCodes.h"
#include "Game.h"
#include "LevelAudit.h"
#include "LevelsDocument.h"
#include "PlayArea.h"
#include "RestoreInsidePlayer.h"
#include "SetAudit.h"
#include "SolutionVariants.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Enough for the solver to win each room as it is, and to run out of ways
// in each room that lacks a needed element.
TAuditOptions FixtureOptions()
{
    // Every other option keeps its default; only the solver's budget is raised, ten times the
    // 100'000 the bare start rooms below get.
    TAuditOptions options;
    options.SolverBudget = 1'000'000;
    return options;
}

QString Read(const QString& name)
{
    // The fixture folder is fixed at build time and joined to the name by literal concatenation. A
    // file that will not open fails the test but still yields an empty string, and the audit goes
    // on with that.
    QFile file(QStringLiteral(ZUMBREL_AUDIT_FIXTURES_DIR "/%1").arg(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

TAuditSubject Fixture(const char* name)
{
    // A fixture is two files under one name: the .keys file holds the committed solution and the
    // .txt file the level source. A script that fails to parse marks the test failed, yet the
    // parsed result's script is still handed on.
    const QString base = QLatin1String(name);
    const TKeyScriptResult parsed = TKeyScript::Parse(Read(base + QStringLiteral(".keys")));
    EXPECT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    return {0, Read(base + QStringLiteral(".txt")), parsed.Script};
}

// One problem to a line, for the failure messages.
std::string Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

TEST(LevelAudit, JudgesEachRuleOnRoomsMadeToKeepOrBreakIt)
{
    const struct {
        const char* Fixture;
        const char* Problem;  // the one problem expected, or null for a pass
        std::size_t Elements;
        int Unneeded;
    } cases[] = {
        {"gate", nullptr, 1, 0},
        {"spare", "line 12: Tape at 480,310 is not needed: the level is won without it", 2, 1},
        {"gunfire", "a player standing still at the start is hit in frame 84", 0, 0},
        {"chase", nullptr, 0, 0},
        {"pounce", "a ninja catches a player standing still at the start in frame 26", 0, 0},
        {"lift", "frame 136: a plus switch restores 342 green pixels inside the player at 421,354", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const TLevelAuditResult level = AuditLevel(Fixture(c.Fixture), FixtureOptions());
        EXPECT_TRUE(level.SolverWins);
        EXPECT_TRUE(level.SolutionWins);
        EXPECT_GT(level.RouteFrames, 0);
        EXPECT_GT(level.Variants, 0);
        EXPECT_EQ(level.Elements.size(), c.Elements);
        EXPECT_EQ(level.UnneededElements(), c.Unneeded);
        // The list must match exactly: one entry for a broken room, none for a passing one, so a
        // second problem fails the case even when the first is right.
        const QStringList expected = c.Problem ? QStringList{QLatin1String(c.Problem)} : QStringList{};
        EXPECT_EQ(level.Problems(), expected) << Joined(level.Problems());
    }
}

TEST(LevelAudit, FailsALevelWithoutAWinningSolution)
{
    TAuditSubject subject = Fixture("gate");
    // An empty script is still a committed solution, one that never reaches the crown, so the
    // audit blames the solution and not its absence.
    subject.Solution = TKeyScript();
    TLevelAuditResult level = AuditLevel(subject, FixtureOptions());
    EXPECT_EQ(level.Problems(), QStringList{QStringLiteral("the committed solution does not win")});
    EXPECT_FALSE(level.Precision());

    // Emptying the optional leaves no solution at all, which is reported in other words than a
    // losing one.
    subject.Solution.reset();
    level = AuditLevel(subject, FixtureOptions());
    EXPECT_EQ(level.Problems(), QStringList{QStringLiteral("no committed solution")});
}

TEST(LevelAudit, ReportsASourceThatDoesNotBuild)
{
    TAuditSubject subject = Fixture("gate");
    // The appended terrain line stops the build; only the start of the problem, up to the line
    // number, is pinned.
    subject.Source += QStringLiteral("\nterrain lava rect 0,0 10,10\n");
    const TLevelAuditResult level = AuditLevel(subject, FixtureOptions());
    ASSERT_EQ(level.Problems().size(), 1);
    EXPECT_TRUE(level.Problems()[0].startsWith(QStringLiteral("the source does not build: line 12:")))
        << Joined(level.Problems());
}

// A closed room with its start where the case puts it and nothing to judge.
QString RoomStartingAt(QPointF start)
{
    // A rock frame with a floor from 24,330 to 626,426 and a ledge from 24,160 to 200,180; %1,%2
    // take the start point's x and y, and the crown sits at 330,310.
    return QStringLiteral("terrain rock frame 24 all\nterrain rock rect 24,330 626,426\n"
                          "terrain rock rect 24,160 200,180\nsticker ZumbrelSticker %1,%2\n"
                          "sticker CrownSticker 330,310\n")
        .arg(start.x())
        .arg(start.y());
}

// The quarter is that of the centre of the player's box at the start.
TEST(LevelAudit, TellsWhichLevelsStartInTheBottomLeftQuarter)
{
    const struct {
        QPointF Sticker;
        bool BottomLeft;
    } cases[] = {{{80, 296}, true}, {{560, 296}, false}, {{80, 126}, false}};
    TAuditOptions options;
    options.SolverBudget = 100'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sticker.x());
        // With no solution given, the audit still finds where the level starts.
        const TLevelAuditResult level = AuditLevel({1, RoomStartingAt(c.Sticker), std::nullopt}, options);
        EXPECT_EQ(level.StartsBottomLeft, c.BottomLeft);
        // The centre may lie up to half a player's 30-column width from the sticker's x, hence
        // 15.5 either way.
        EXPECT_NEAR(level.StartCentre.x(), c.Sticker.x(), 15.5);
    }
}

TEST(LevelAudit, AtMostAThirdOfASetStartsInTheBottomLeftQuarter)
{
    const struct {
        std::vector<bool> BottomLeft;
        bool Broken;
    } cases[] = {
        {{true, false, false}, false},
        {{true, true, false}, true},
        {{true, false, false, true, false, false}, false},
        {{true, false, true, true, false, false}, true},
        {{}, false},
    };
    // More than a third breaks the rule: 1 of 3 and 2 of 6 pass, 2 of 3 and 3 of 6 fail, and an
    // empty set passes.
    for (const auto& c : cases) {
        std::vector<TLevelAuditResult> levels(c.BottomLeft.size());
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i].StartsBottomLeft = c.BottomLeft[i];
        EXPECT_EQ(!StartQuarterBreaches(levels).isEmpty(), c.Broken) << levels.size();
    }
    // A part of a set is not judged as a set.
    TAuditOptions options;
    options.SolverBudget = 100'000;
    const TAuditSubject bottomLeft{1, RoomStartingAt({80, 296}), std::nullopt};
    // One bottom-left level is all of a set of one, so the set rule fires when the last argument
    // is true; with it false the same level gives no problem.
    EXPECT_FALSE(AuditSet({bottomLeft}, options, true).Problems.isEmpty());
    EXPECT_TRUE(AuditSet({bottomLeft}, options, false).Problems.isEmpty());
}

// The document sums up what the levels' findings say, and lists each one.
TEST(LevelsDocument, SumsUpAndListsTheFindings)
{
    TLevelAuditResult good;
    good.Number = 1;
    good.Title = QStringLiteral("Good");
    good.SolverWins = good.HasSolution = good.SolutionWins = true;
    good.Elements.push_back({{3, QStringLiteral("MinusPink"), {10, 10}}, true});
    good.RouteFrames = 300;
    good.Variants = 4;
    good.VariantsWon = 3;
    TLevelAuditResult bad = good;
    bad.Number = 2;
    bad.Title = QStringLiteral("Bad");
    bad.Elements.push_back({{7, QStringLiteral("Tape"), {20, 30}}, false});
    bad.SpawnHitFrame = 57;
    bad.StartsBottomLeft = true;
    TSetAuditResult set;
    set.Levels = {good, bad};
    set.ContentTableChecked = true;
    // A checked table with a breach is what makes the summary say broken and list the breach.
    set.ContentBreaches = QStringList{QStringLiteral("Gun: 6 levels hold it, the table has 7")};

    const QString document = LevelsDocument(set, TAuditOptions());
    for (const char* expected : {
             "- Levels passing every rule: 1 of 2.",
             "- Switches, zones and carriers not needed to win: 1 of 3.",
             "- Levels where a player standing still at the start is hit within two seconds, or by a ninja "
             "within half a second: 1.",
             "- Levels starting in the bottom-left quarter: 1 (at most a third may).",
             "- Content table: **broken**, see the findings.",
             "| 1 | Good | – | 1/1 | ok | ok | 300 | 75% (3/4) | 0,0 | pass |",
             "| 2 | Bad | – | **1/2** | **hit at 57** | ok | 300 | 75% (3/4) | 0,0 (bottom left) | **fail** |",
             "- The content table: Gun: 6 levels hold it, the table has 7",
             "- Level 2: line 7: Tape at 20,30 is not needed: the level is won without it",
             "- Level 2: a player standing still at the start is hit in frame 57",
         })
        EXPECT_TRUE(document.contains(QString::fromUtf8(expected))) << expected;
}

TKeyScript Script(const char* text)
{
    const TKeyScriptResult parsed = TKeyScript::Parse(QLatin1String(text));
    EXPECT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    return parsed.Script;
}

TEST(SolutionVariants, MoveEachKeyRunTwoFramesEachWay)
{
    const struct {
        const char* Solution;
        std::vector<const char*> Variants;
    } cases[] = {
        {"- 4\nR 8\nJ 4\n- 4\nL 6\n",
         {"- 6\nR 8\nJ 2\n- 4\nL 6\n", "- 2\nR 8\nJ 6\n- 4\nL 6\n", "- 4\nR 10\nJ 4\n- 2\nL 6\n",
          "- 4\nR 6\nJ 4\n- 6\nL 6\n", "- 4\nR 8\nJ 4\n- 6\nL 6\n", "- 4\nR 8\nJ 4\n- 2\nL 6\n"}},
        // A run from the first frame can only start later.
        {"R 8\n- 4\nJ 4\n", {"- 2\nR 8\n- 2\nJ 4\n", "R 8\n- 6\nJ 4\n", "R 8\n- 2\nJ 4\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Solution);
        // Each key run in turn moves two frames later, then two earlier, keeping its length while
        // the runs beside it take up the difference: J 4 moved later turns R 8 into R 10 and the -
        // 4 after it into - 2. Idle runs are not moved, and the last run moved later makes the
        // script two frames longer.
        const std::vector<TKeyScript> variants = ShiftedVariants(Script(c.Solution), 2);
        ASSERT_EQ(variants.size(), c.Variants.size());
        for (std::size_t i = 0; i < variants.size(); ++i)
            EXPECT_EQ(variants[i].ToText(), QLatin1String(c.Variants[i])) << i;
    }
}

// The body is 30 columns from nearest(X) and the rows from nearest(Y) to
// nearest(Y + 48): the player at (100.4, 200.6) covers 100..129 x 201..249.
TEST(RestoreInsidePlayer, CountsRestoredBlocksInsideTheBodyOnly)
{
    const struct {
        TPoint At;
        bool Inside;
    } cases[] = {
        {{100, 201}, true}, {{129, 249}, true}, {{115, 225}, true}, {{99, 225}, false},
        {{130, 225}, false}, {{115, 200}, false}, {{115, 250}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.At.X) + "," + std::to_string(c.At.Y));
        TGame game;
        // One blue pixel at the case's point; 500,500 lies outside the body in every case, so a
        // finding counts one pixel.
        game.Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
        game.Stage.SetPixel(c.At.X, c.At.Y, BlueStage);
        game.Player.X = 100.4L;
        game.Player.Y = 200.6L;
        TRestoreInsidePlayer watcher;
        watcher.SetFrame(7);
        watcher.BlocksRestored(game, TPointList{c.At, {500, 500}});
        ASSERT_EQ(watcher.Findings().size(), c.Inside ? 1u : 0u);
        if (c.Inside) {
            const TRestoreInsidePlayer::TFinding& finding = watcher.Findings()[0];
            EXPECT_EQ(finding.Frame, 7);
            EXPECT_EQ(finding.Colour, QStringLiteral("blue"));
            EXPECT_EQ(finding.Pixels, 1);
            // The corner is the rounded body's, 100,201, less the level's left and top.
            EXPECT_EQ(finding.PlayerAt, QPoint(100 - LevelLeft, 201 - LevelTop));
        }
    }
}

}  // namespace
