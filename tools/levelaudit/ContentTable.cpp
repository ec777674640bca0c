/*
 * Checks the scanned content of every level against a fixed table of expected counts and collects
 * one message for each mismatch. ContentTableBreaches passes the actor, marker and colour rows
 * through a TBreaches collector. It then adds checks for switches overall and for levels 18 and
 * 58. An empty list means the levels match the table.
 */
#include "ContentTable.h"

#include "ColourCodes.h"

#include <algorithm>
#include <functional>

namespace {

// One expected actor kind: the member that counts its actors in a level, how many levels hold any,
// how many actors there are in all and, when not empty, exactly which levels hold it.
struct TActorRow {
    const char* Sticker;
    std::size_t TLevelContent::*Count;
    std::size_t Levels;
    std::size_t Actors;
    std::vector<int> OnlyIn;  // empty: any levels
};

const TActorRow ActorRows[] = {
    {"Gun", &TLevelContent::Bullets, 7, 20, {}},
    {"Sneaker", &TLevelContent::Sneakers, 8, 8, {}},
    {"Flask", &TLevelContent::Bubbles, 1, 2, {33}},
    {"Cup", &TLevelContent::Cups, 2, 7, {16, 18}},
    {"Cloud", &TLevelContent::Bolts, 5, 20, {}},
    {"Ninja", &TLevelContent::Ninjas, 4, 6, {}},
    {"Image4", &TLevelContent::Discs, 9, 22, {}},
    {"Letter", &TLevelContent::Letters, 3, 5, {}},
    {"Light", &TLevelContent::Lamps, 1, 8, {59}},
    {"Scissors", &TLevelContent::Scissors, 2, 9, {52, 56}},
};

struct TMarkerRow {
    const char* Sticker;
    TColour Marker;
    std::size_t Levels;
};

// Marker rows check only how many levels hold each marker, not how many of it they hold.
const TMarkerRow MarkerRows[] = {
    {"PlusGreen", PlusGreenCode, 5},     {"PlusYellow", PlusYellowCode, 8},   {"PlusGray", PlusGrayCode, 2},
    {"PlusPink", PlusPinkCode, 4},       {"PlusBlue", PlusBlueCode, 7},       {"MinusGreen", MinusGreenCode, 14},
    {"MinusYellow", MinusYellowCode, 13}, {"MinusGray", MinusGrayCode, 8},   {"MinusPink", MinusPinkCode, 9},
    {"MinusBlue", MinusBlueCode, 12},    {"Seat", SeatCode, 9},               {"Air", AirCode, 16},
    {"Pipe", PipeCode, 6},               {"Tape", TapeCode, 6},
};

struct TColourRow {
    const char* Colour;
    std::size_t TLevelContent::*Points;
    TColour Plus, Minus;
    std::size_t Levels;
};

// For each colour: how many levels have points of it, and the two switch codes whose presence
// requires such points.
const TColourRow ColourRows[] = {
    {"pink", &TLevelContent::Pink, PlusPinkCode, MinusPinkCode, 39},
    {"yellow", &TLevelContent::Yellow, PlusYellowCode, MinusYellowCode, 22},
    {"green", &TLevelContent::Green, PlusGreenCode, MinusGreenCode, 20},
    {"blue", &TLevelContent::Blue, PlusBlueCode, MinusBlueCode, 18},
    {"gray", &TLevelContent::Gray, PlusGrayCode, MinusGrayCode, 17},
};

// Levels holding a switch of any colour, counted over the ten Plus and Minus codes in ColourRows.
constexpr std::size_t LevelsWithSwitches = 37;
constexpr int CupHopping = 18;
constexpr std::size_t CupHoppingCups = 5;
constexpr int Shooting = 58;
constexpr std::size_t ShootingBullets = 12;

using TPredicate = std::function<bool(const TLevelContent&)>;

// Keeps the order of the given levels, so comparing the result with a row's OnlyIn list needs both
// in the same order.
std::vector<int> LevelsWhere(const std::vector<TLevelContent>& levels, const TPredicate& predicate)
{
    std::vector<int> numbers;
    for (const TLevelContent& level : levels)
        if (predicate(level))
            numbers.push_back(level.Number);
    return numbers;
}

QString Numbers(const std::vector<int>& numbers)
{
    QStringList words;
    for (int n : numbers)
        words << QString::number(n);
    return words.join(QStringLiteral(", "));
}

class TBreaches {
public:
    explicit TBreaches(const std::vector<TLevelContent>& levels) : FLevels(levels) {}

    void Actors(const TActorRow& row)
    {
        const std::vector<int> holding = LevelsWhere(FLevels, [&](const TLevelContent& l) { return l.*row.Count > 0; });
        std::size_t actors = 0;
        for (const TLevelContent& level : FLevels)
            actors += level.*row.Count;
        Expect(row.Sticker, "levels hold it", holding.size(), row.Levels);
        Expect(row.Sticker, "actors spawn", actors, row.Actors);
        // The comparison is exact and ordered: levels {16, 18} match only a table list of {16,
        // 18}.
        if (!row.OnlyIn.empty() && holding != row.OnlyIn)
            Add(QStringLiteral("%1: held by levels %2, the table names %3")
                    .arg(QLatin1String(row.Sticker), Numbers(holding), Numbers(row.OnlyIn)));
    }

    void Markers(const TMarkerRow& row)
    {
        Expect(row.Sticker, "levels hold it",
               LevelsWhere(FLevels, [&](const TLevelContent& l) { return l.Has(row.Marker); }).size(), row.Levels);
    }

    void Colours(const TColourRow& row)
    {
        Expect(row.Colour, "levels hold the colour",
               LevelsWhere(FLevels, [&](const TLevelContent& l) { return l.*row.Points > 0; }).size(), row.Levels);
        // Levels that have a switch of this colour but no points of it are listed by number.
        const std::vector<int> idle = LevelsWhere(FLevels, [&](const TLevelContent& l) {
            return (l.Has(row.Plus) || l.Has(row.Minus)) && l.*row.Points == 0;
        });
        if (!idle.empty())
            Add(QStringLiteral("%1: switches without blocks of their colour in levels %2")
                    .arg(QLatin1String(row.Colour), Numbers(idle)));
    }

    // Records a message only on a mismatch. For example, 3 actual and 2 planned for Cup gives
    // "Cup: 3 levels hold it, the table has 2".
    void Expect(const char* what, const char* measure, std::size_t actual, std::size_t planned)
    {
        if (actual != planned)
            Add(QStringLiteral("%1: %2 %3, the table has %4")
                    .arg(QLatin1String(what))
                    .arg(actual)
                    .arg(QLatin1String(measure))
                    .arg(planned));
    }

    void Add(const QString& breach) { FList << breach; }
    const QStringList& List() const { return FList; }
    // Finds a level by its number rather than its position and returns null when it is absent, so
    // the level-specific checks below are skipped rather than failing.
    const TLevelContent* Level(int number) const
    {
        const auto found = std::find_if(FLevels.begin(), FLevels.end(),
                                        [&](const TLevelContent& l) { return l.Number == number; });
        return found == FLevels.end() ? nullptr : &*found;
    }

private:
    const std::vector<TLevelContent>& FLevels;
    QStringList FList;
};

}  // namespace

QStringList ContentTableBreaches(const std::vector<TLevelContent>& levels)
{
    TBreaches breaches(levels);
    for (const TActorRow& row : ActorRows)
        breaches.Actors(row);
    for (const TMarkerRow& row : MarkerRows)
        breaches.Markers(row);
    for (const TColourRow& row : ColourRows)
        breaches.Colours(row);
    const std::vector<int> withSwitches = LevelsWhere(levels, [](const TLevelContent& l) {
        return std::any_of(std::begin(ColourRows), std::end(ColourRows),
                           [&](const TColourRow& row) { return l.Has(row.Plus) || l.Has(row.Minus); });
    });
    breaches.Expect("switches", "levels hold one", withSwitches.size(), LevelsWithSwitches);
    if (const TLevelContent* cups = breaches.Level(CupHopping)) {
        // Level 18 must have no switch points at all and exactly five cups.
        breaches.Expect("level 18", "stage colour points", cups->SwitchPoints(), 0);
        breaches.Expect("level 18", "cups", cups->Cups, CupHoppingCups);
    }
    // Level 58 must spawn exactly twelve bullets, in addition to the Gun row's totals.
    if (const TLevelContent* guns = breaches.Level(Shooting))
        breaches.Expect("level 58", "bullets", guns->Bullets, ShootingBullets);
    return breaches.List();
}
