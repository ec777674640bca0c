/*
 * Tests TPlayStats, which keeps each level's attempts, deaths, wins and fastest winning run with
 * its key script. The tests cover its text form of one line per level with a record, the skipping
 * of damaged lines, the rule for replacing a best run, how frame counts are shown as seconds, and
 * saving beside the progress file without losing the old file when a write fails.
 */
#include "PlayStats.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TKeyScript Script(const QString& text)
{
    // A parse error fails the test, but the parsed Script is still returned.
    const TKeyScriptResult parsed = TKeyScript::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
    return parsed.Script;
}

TPlayStats SampleStats()
{
    // Three levels get records: level 1 has attempts and deaths only, and levels 12 and 60 each
    // have a win, so the text holds three lines.
    TPlayStats stats;
    stats.Level(1).Attempts = 3;
    stats.Level(1).Deaths = 2;
    stats.Level(12).Attempts = 5;
    stats.RecordWin(12, 120, Script(QStringLiteral("R 40\nRJ 3\n- 77\n")));
    stats.Level(60).Attempts = 1;
    stats.RecordWin(60, 1, Script(QStringLiteral("L\n")));
    return stats;
}

}  // namespace

TEST(PlayStats, TextKeepsEveryRecordAndOnlyLevelsWithOne)
{
    const TPlayStats stats = SampleStats();
    const QString text = stats.ToText();
    EXPECT_EQ(text.count(u'\n'), 3) << text.toStdString();
    // Each line gives the level, attempts, deaths, wins, best frames and then the run, with its
    // script lines joined by ';'.
    EXPECT_TRUE(text.contains(QStringLiteral("level 12 attempts 5 deaths 0 wins 1 best 120 run R 40;RJ 3;- 77\n")))
        << text.toStdString();
    const TPlayStats read = TPlayStats::FromText(text);
    for (int number = 1; number <= BuiltInLevelCount; ++number)
        EXPECT_EQ(read.Level(number), stats.Level(number)) << "level " << number;
}

// A damaged line loses its own level's record and nothing else.
TEST(PlayStats, LinesThatCannotBeReadAreSkipped)
{
    // Each damaged line is followed by this good one, to show that only level 3's record is lost.
    const QString good = QStringLiteral("level 2 attempts 1 deaths 0 wins 0 best 0\n");
    // The damage covers a non-number, levels outside 1 to 60, a negative count, an unknown word, a
    // best time without a run, a run that does not parse, a win without a best time and plain
    // garbage.
    const char* damaged[] = {
        "level 3 attempts x deaths 0 wins 0 best 0",
        "level 61 attempts 1 deaths 0 wins 0 best 0",
        "level 0 attempts 1 deaths 0 wins 0 best 0",
        "level 3 attempts -1 deaths 0 wins 0 best 0",
        "level 3 tries 1 deaths 0 wins 0 best 0",
        "level 3 attempts 1 deaths 0 wins 1 best 40",
        "level 3 attempts 1 deaths 0 wins 1 best 40 run Q 2",
        "level 3 attempts 1 deaths 0 wins 1",
        "garbage",
    };
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        const TPlayStats read = TPlayStats::FromText(QLatin1String(line) + u'\n' + good);
        EXPECT_EQ(read.Level(3), TLevelRecord{});
        EXPECT_EQ(read.Level(2).Attempts, 1);
    }
}

// Ties and slower wins only add to Wins; 90 beats 100 and replaces both the frames and the script,
// for four wins in all.
TEST(PlayStats, OnlyAFasterWinReplacesTheBestRun)
{
    TPlayStats stats;
    const TKeyScript first = Script(QStringLiteral("R 100\n"));
    stats.RecordWin(5, 100, first);
    stats.RecordWin(5, 100, Script(QStringLiteral("L 100\n")));
    stats.RecordWin(5, 150, Script(QStringLiteral("J 150\n")));
    EXPECT_EQ(stats.Level(5).BestFrames, 100);
    EXPECT_EQ(stats.Level(5).BestRun.ToText(), first.ToText());
    stats.RecordWin(5, 90, Script(QStringLiteral("RJ 90\n")));
    EXPECT_EQ(stats.Level(5).BestFrames, 90);
    EXPECT_EQ(stats.Level(5).BestRun.ToText(), QStringLiteral("RJ 90\n"));
    EXPECT_EQ(stats.Level(5).Wins, 4);
}

TEST(PlayStats, TimesShowSecondsAndCutHundredths)
{
    // At 64 frames a second hundredths are cut, not rounded: 65 frames is 1.0156 s, shown as 1.01,
    // and 1234 frames is 19.281 s, shown as 19.28.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00 s"}, {1, "0.01 s"}, {63, "0.98 s"}, {64, "1.00 s"}, {65, "1.01 s"}, {1234, "19.28 s"}, {6400, "100.00 s"},
    };
    for (const auto& [frames, shown] : cases)
        EXPECT_EQ(TPlayStats::TimeText(frames), QLatin1String(shown)) << frames;
}

TEST(PlayStats, FileRoundTripsBesideTheProgress)
{
    QTemporaryDir folder;
    // PathBeside keeps the folder and names the file Stats.txt; a missing file loads as no records
    // at all.
    const QString path = TPlayStats::PathBeside(folder.filePath(QStringLiteral("Data.txt")));
    EXPECT_EQ(path, folder.filePath(QStringLiteral("Stats.txt")));
    EXPECT_EQ(TPlayStats::Load(path).ToText(), QString()) << "no file is no records";
    const TPlayStats stats = SampleStats();
    ASSERT_EQ(stats.Save(path), QString());
    EXPECT_EQ(TPlayStats::Load(path).ToText(), stats.ToText());
}

// A write that fails half-way leaves the old file as it was.
TEST(PlayStats, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Stats.txt"));
    const QByteArray old = "level 1 attempts 1 deaths 0 wins 0 best 0\n";
    WriteBytes(path, old);
    TPlayStats stats = SampleStats();
    // Attempts above a million make every line longer than the old file, and the size limit,
    // lifted at the end of the block, makes the Save fail with error text while the old bytes must
    // stay.
    for (int number = 1; number <= BuiltInLevelCount; ++number)
        stats.Level(number).Attempts = 1000000 + number;
    {
        const TFileSizeLimit limit(old.size());
        EXPECT_NE(stats.Save(path), QString());
    }
    EXPECT_EQ(ReadBytes(path), old);
}
