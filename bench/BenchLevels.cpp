/*
 * Builds, once per program, the facts of each built-in level that exists and decodes: its picture,
 * its actor count and its switch points. These come from composing and scanning the level in a
 * throwaway TGame. The pickers choose from that list, which is in level-number order, and return
 * Number 0 with no picture when nothing matches.
 */
#include "BenchLevels.h"

#include "BuiltInLevels.h"
#include "Game.h"
#include "PictureCodec.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct TLevelFacts {
    int Number = 0;
    QImage Picture;
    std::size_t Actors = 0;
    std::size_t SwitchPoints = 0;
};

const std::vector<TLevelFacts>& AllLevels()
{
    static const std::vector<TLevelFacts> levels = [] {
        std::vector<TLevelFacts> found;
        for (int n = 1; n <= BuiltInLevelCount; ++n) {
            if (!QFile::exists(BuiltInLevelResource(n)))
                continue;
            const TPictureResult picture = LoadLevelPicture(BuiltInLevelResource(n));
            // A missing or undecodable level is left out, so the list's numbers can have gaps.
            if (!picture.Ok())
                continue;
            TGame game;
            game.ComposeAndScan(picture.Picture);
            // Switch points are the sizes of the five colour lists added together.
            const std::size_t points = game.GreenPoints.size() + game.YellowPoints.size() + game.GrayPoints.size() +
                                       game.PinkPoints.size() + game.BluePoints.size();
            found.push_back({n, picture.Picture, ActorCount(game), points});
        }
        return found;
    }();
    return levels;
}

template <typename TKey>
TBenchLevel Best(TKey key)
{
    const auto& levels = AllLevels();
    if (levels.empty())
        return {};
    // max_element keeps the first of equal keys, so ties go to the lowest-numbered level.
    const auto best = std::max_element(levels.begin(), levels.end(),
                                       [&](const TLevelFacts& a, const TLevelFacts& b) { return key(a) < key(b); });
    return {best->Number, best->Picture};
}

}  // namespace

TBenchLevel MostActorsLevel()
{
    // Ties go to the level with more switch points to toggle.
    return Best([](const TLevelFacts& l) { return std::pair(l.Actors, l.SwitchPoints); });
}

TBenchLevel MostSwitchPointsLevel()
{
    return Best([](const TLevelFacts& l) { return l.SwitchPoints; });
}

TBenchLevel MidSizedLevel()
{
    const auto& levels = AllLevels();
    if (levels.empty())
        return {};
    // The level is chosen by its place in the list, not by its size: index 3 of 10 levels.
    const TLevelFacts& middle = levels[levels.size() / 3];
    return {middle.Number, middle.Picture};
}

TBenchLevel BuiltInLevel(int number)
{
    for (const TLevelFacts& level : AllLevels())
        if (level.Number == number)
            return {level.Number, level.Picture};
    return {};
}

TLevelContent ContentOf(int number)
{
    for (const TLevelFacts& level : AllLevels())
        if (level.Number == number)
            return {level.Actors, level.SwitchPoints};
    return {};
}
