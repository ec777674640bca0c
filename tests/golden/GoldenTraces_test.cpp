// The game's behaviour on every built-in level is pinned: each level, played
// with its solution and with seeded random keys, traces and draws exactly as
// recorded in LevelHashes.txt (see tools/golden/main.cpp to regenerate it
// after an intended change of behaviour).
#include "BuiltInLevels.h"
#include "GoldenTraces.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList RecordedLines(int level)
{
    QFile file(QStringLiteral(ZUMBREL_GOLDEN_HASHES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QStringLiteral("level=%1 ").arg(level);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            lines << line;
    return lines;
}

class GoldenTrace : public ::testing::TestWithParam<int> {};

TEST_P(GoldenTrace, MatchesTheRecording)
{
    const int level = GetParam();
    const QStringList recorded = RecordedLines(level);
    ASSERT_FALSE(recorded.isEmpty()) << "no recording of level " << level << " in " ZUMBREL_GOLDEN_HASHES;
    const QStringList played = GoldenLines(level, QStringLiteral(ZUMBREL_SOLUTIONS_DIR));
    ASSERT_EQ(played.size(), recorded.size());
    for (qsizetype i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i].toStdString(), recorded[i].toStdString());
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, GoldenTrace, ::testing::Range(1, BuiltInLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
