#pragma once

#include "KeyScript.h"

#include <QString>

#include <array>
#include <cstdint>

#include "BuiltInLevels.h"

// What the player has done in each built-in level: attempts, deaths, wins
// and the fastest win, in frames, with the keys that made it. The game is
// deterministic, so those keys replay the run exactly.
struct TLevelRecord {
    std::int32_t Attempts = 0;
    std::int32_t Deaths = 0;
    std::int32_t Wins = 0;
    std::int64_t BestFrames = 0;  // 0 while the level has no win
    TKeyScript BestRun;

    bool HasBest() const { return BestFrames > 0; }
    bool operator==(const TLevelRecord& other) const
    {
        return Attempts == other.Attempts && Deaths == other.Deaths && Wins == other.Wins
               && BestFrames == other.BestFrames && BestRun.ToText() == other.BestRun.ToText();
    }
};

// The records of all built-in levels, kept in a text file of their own
// beside the progress file, which stays exactly as it is. A line per level
// that has any record:
//
//     level 12 attempts 5 deaths 3 wins 1 best 1234 run R 40;RJ 3;- 10
//
// the run being the key script's lines joined by ';'.
class TPlayStats {
public:
    static constexpr std::int64_t FramesPerSecond = 64;

    TLevelRecord& Level(int number) { return FLevels[std::size_t(number - 1)]; }
    const TLevelRecord& Level(int number) const { return FLevels[std::size_t(number - 1)]; }

    // A win of this many frames with these keys; kept as the best when it
    // is faster than the best so far.
    void RecordWin(int number, std::int64_t frames, const TKeyScript& keys);

    QString ToText() const;
    // Lines that cannot be read are skipped: a damaged line costs only its
    // own level's record.
    static TPlayStats FromText(const QString& text);

    // Reads the file; a missing or unreadable file is no records.
    static TPlayStats Load(const QString& path);
    // Written atomically; an empty string or the reason it failed.
    QString Save(const QString& path) const;

    // "Stats.txt" in the progress file's folder.
    static QString PathBeside(const QString& progressPath);

    // Frames as seconds and hundredths, "19.28 s"; hundredths are cut, not
    // rounded, so a shown time is never better than the run.
    static QString TimeText(std::int64_t frames);

private:
    std::array<TLevelRecord, BuiltInLevelCount> FLevels{};
};
